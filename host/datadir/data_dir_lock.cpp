#include "datadir/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace inkharbor {

DataDirLock lockDataDir(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DataDirLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    // The descriptor stays open, and so the lock held, until the process ends.
    return DataDirLock::Held;
  }
  int error = errno;
  ::close(fd);
  return error == EWOULDBLOCK ? DataDirLock::HeldElsewhere : DataDirLock::Unavailable;
}

}  // namespace inkharbor
