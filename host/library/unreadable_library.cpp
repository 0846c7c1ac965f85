#include "library/unreadable_library.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_descriptor.h"
#include "files/file_io.h"
#include "files/system_error.h"
#include "library/json_syntax.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;

fs::path keptName(const fs::path& library, std::string_view localDateTime, int attempt) {
  std::string name = unreadableLibraryName(localDateTime);
  if (attempt > 1) name.insert(name.size() - 5, "-" + std::to_string(attempt));
  return library.parent_path() / name;
}

// 0 or the error number of a call that reports failure with -1 and errno.
int errorOf(int result) {
  return result == 0 ? 0 : errno;
}

// Writes a copy that may not replace anything, for filesystems without hard links. Answers 0
// or the error number; a copy that fails part-way is removed again.
int copyExclusively(const fs::path& to, std::string_view bytes) {
  FileDescriptor file(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!file.isOpen()) return errno;
  bool complete = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
  int error = complete ? 0 : errno;
  if (!complete) ::unlink(to.c_str());
  return error;
}

// Moves the file to a name that may not be taken. Where the filesystem cannot refuse to
// replace in the rename itself, the name is checked just before.
int moveExclusively(const fs::path& from, const fs::path& to) {
  int error = errorOf(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
  if (error != EINVAL && error != ENOSYS) return error;
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0) return EEXIST;
  return errorOf(::rename(from.c_str(), to.c_str()));
}

// Calls `keep` with each candidate name until one is not taken. Answers the name used, or the
// error number of the last attempt.
template <typename Keep>
Result<fs::path, int> keepUnderFreeName(const fs::path& library, std::string_view localDateTime,
                                        Keep keep) {
  int error = EEXIST;
  for (int attempt = 1; attempt <= kNameAttempts && error == EEXIST; ++attempt) {
    fs::path kept = keptName(library, localDateTime, attempt);
    error = keep(kept);
    if (error == 0) return kept;
  }
  return fail(error);
}

}  // namespace

std::optional<FileIdentity> identityOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec,
                      info.st_mtim.tv_nsec};
}

std::string unreadableLibraryName(std::string_view localDateTime) {
  return "writer-library.unreadable-" + std::string(localDateTime) + ".json";
}

bool isReadableLibrary(const fs::path& library) {
  Result<std::string> text = readUtf8File(library);
  return text && isJsonContainerText(text.value());
}

Result<fs::path> keepLibraryAside(const fs::path& library, std::string_view localDateTime) {
  // A second name for the same file costs nothing and cannot be half-written; the atomic
  // replacement that follows then takes only the library's name away from it.
  Result<fs::path, int> kept = keepUnderFreeName(library, localDateTime, [&](const fs::path& to) {
    return errorOf(::link(library.c_str(), to.c_str()));
  });
  if (kept) return kept.value();
  if (Result<std::string> bytes = readFileBytes(library)) {
    kept = keepUnderFreeName(library, localDateTime, [&](const fs::path& to) {
      return copyExclusively(to, bytes.value());
    });
    if (kept) return kept.value();
  }
  kept = keepUnderFreeName(library, localDateTime,
                           [&](const fs::path& to) { return moveExclusively(library, to); });
  if (kept) return kept.value();
  return fail(describeErrno(kept.error()));
}

}  // namespace inkharbor
