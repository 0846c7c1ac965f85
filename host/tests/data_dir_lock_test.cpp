#include "datadir/data_dir_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "temp_dir.h"

namespace inkharbor {
namespace {

using testing_support::TempDir;

// The status a child process exits with after trying the lock once.
int lockInChild(const std::filesystem::path& dir) {
  pid_t child = ::fork();
  if (child == 0) std::_Exit(static_cast<int>(lockDataDir(dir)));
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataDirLock, IsHeldByOneProcessAtATimeAndGoesWithIt) {
  TempDir dir;
  // A process that ended left nothing behind.
  EXPECT_EQ(lockInChild(dir.path()), static_cast<int>(DataDirLock::Held));
  EXPECT_EQ(lockDataDir(dir.path()), DataDirLock::Held);
  EXPECT_EQ(lockInChild(dir.path()), static_cast<int>(DataDirLock::HeldElsewhere));
  // Another opening of the directory in this process is refused as well.
  EXPECT_EQ(lockDataDir(dir.path()), DataDirLock::HeldElsewhere);
}

TEST(DataDirLock, AMissingDirectoryCannotBeLocked) {
  TempDir dir;
  EXPECT_EQ(lockDataDir(dir / "missing"), DataDirLock::Unavailable);
}

}  // namespace
}  // namespace inkharbor
