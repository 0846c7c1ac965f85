#include "library/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "files/file_descriptor.h"
#include "files/file_io.h"
#include "files/system_error.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;

Result<Done> createParent(const fs::path& target) {
  fs::path parent = target.parent_path();
  if (parent.empty()) return Done{};
  std::error_code error;
  fs::create_directories(parent, error);
  if (error) return fail(describeSystemError(error));
  return Done{};
}

// Writes, flushes and closes the temporary file. The permission bits are set explicitly
// because a temporary file left by an earlier run keeps its own bits when truncated, and the
// file-creation mask could otherwise take bits away from 0600.
Result<Done> writeTemporary(const fs::path& temporary, std::string_view bytes) {
  FileDescriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file.isOpen()) return fail(describeErrno(errno));
  if (::fchmod(file.get(), S_IRUSR | S_IWUSR) != 0) return fail(describeErrno(errno));
  if (Result<Done> written = writeAll(file.get(), bytes); !written) return written;
  if (::fsync(file.get()) != 0) return fail(describeErrno(errno));
  return file.close();
}

// A rename is only durable once the folder that holds the name is flushed too; without this a
// power cut shortly after a save that reported success could bring back the previous file.
// Filesystems that cannot flush a folder say so with EINVAL; their renames are as durable as
// they get, so that is not a failure.
Result<Done> flushFolder(const fs::path& target) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.isOpen()) return fail(describeErrno(errno));
  if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    return fail(describeErrno(errno));
  }
  return Done{};
}

}  // namespace

fs::path temporaryPathFor(const fs::path& target, pid_t pid) {
  fs::path temporary = target;
  temporary.replace_extension(std::to_string(pid) + ".tmp");
  return temporary;
}

Result<Done> replaceFileAtomically(const fs::path& target, std::string_view bytes) {
  if (Result<Done> parent = createParent(target); !parent) return parent;
  fs::path temporary = temporaryPathFor(target, ::getpid());
  Result<Done> written = writeTemporary(temporary, bytes);
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
    written = fail(describeErrno(errno));
  }
  if (!written) {
    // A half-written temporary file on a full disk would keep the disk full.
    ::unlink(temporary.c_str());
    return written;
  }
  return flushFolder(target);
}

}  // namespace inkharbor
