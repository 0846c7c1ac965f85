/*
 * Reads whole files into a string and writes byte views out with raw open, read and write. Every
 * system failure becomes describeErrno text. Writes go through FileDescriptor so that close is
 * checked explicitly on success, while the destructor closes the descriptor on early returns.
 * UTF-8 checks use simdjson's validator.
 */
#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <simdjson.h>
#include <cerrno>

#include "files/file_descriptor.h"
#include "files/system_error.h"

namespace inkharbor {
namespace {

// Floor for files that report size 0 or very little.
constexpr size_t kMinimumReadBuffer = 64 * 1024;

// Reads to the end. The buffer starts at the size the file reports, one byte more so the end
// is seen without a second allocation, and grows if the file grows while it is read.
Result<Done> readAll(int fd, std::string& into) {
  struct stat info {};
  // A failed fstat or a reported size of 0 gives 0. A 100-byte file gets 65536 bytes; a
  // 1048576-byte file gets 1048577, and the next read returns 0 without growing.
  size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? info.st_size : 0;
  into.resize(std::max(expected + 1, kMinimumReadBuffer));
  size_t used = 0;
  for (;;) {
    // Doubles only when the buffer is completely full.
    if (used == into.size()) into.resize(into.size() * 2);
    ssize_t got = ::read(fd, into.data() + used, into.size() - used);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(describeErrno(errno));
    }
    used += static_cast<size_t>(got);
  }
  // Drops the unused tail.
  into.resize(used);
  return Done{};
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  return simdjson::validate_utf8(bytes.data(), bytes.size());
}

Result<std::string> readFileBytes(const std::filesystem::path& path) {
  // O_CLOEXEC keeps the descriptor out of child processes.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) return fail(describeErrno(errno));
  std::string bytes;
  if (Result<Done> read = readAll(file.get(), bytes); !read) return fail(read.error());
  return bytes;
}

Result<std::string> readUtf8File(const std::filesystem::path& path) {
  Result<std::string> bytes = readFileBytes(path);
  // A failed read passes its own error through unchanged.
  if (bytes && !isValidUtf8(bytes.value())) return fail(kNotUtf8);
  return bytes;
}

Result<Done> writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(describeErrno(errno));
    }
    // A short write only advances past the bytes the system took.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return Done{};
}

Result<Done> writeFileDirect(const std::filesystem::path& path, std::string_view bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.isOpen()) return fail(describeErrno(errno));
  // On a write failure the destructor closes quietly; only the success path reports a failing
  // close.
  if (Result<Done> written = writeAll(file.get(), bytes); !written) return written;
  return file.close();
}

}  // namespace inkharbor
