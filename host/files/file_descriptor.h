#pragma once
// An open file descriptor that is closed when it goes out of scope, unless closed earlier by
// `close()`, whose failure the caller can then report.

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "commands/result.h"
#include "files/system_error.h"

namespace inkharbor {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }

  // Closing can report a write that the system could not complete (on network filesystems,
  // for example), so writers close explicitly and check.
  Result<Done> close() {
    int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return fail(describeErrno(errno));
    return Done{};
  }

 private:
  int fd_;
};

}  // namespace inkharbor
