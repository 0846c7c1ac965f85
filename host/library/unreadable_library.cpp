#include "library/unreadable_library.h"

#include <fcntl.h>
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

// Calls `keep` with each candidate name until one is not taken; answers `keep`'s last error
// number, 0 when it succeeded.
template <typename Keep>
int keepUnderFreeName(const fs::path& library, std::string_view localDateTime, Keep keep) {
  int error = EEXIST;
  for (int attempt = 1; attempt <= kNameAttempts && error == EEXIST; ++attempt) {
    error = keep(keptName(library, localDateTime, attempt));
  }
  return error;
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
  return text && isJsonText(text.value());
}

Result<Done> keepLibraryAside(const fs::path& library, std::string_view localDateTime) {
  // A second name for the same file costs nothing and cannot be half-written; the atomic
  // replacement that follows then takes only the library's name away from it.
  int error = keepUnderFreeName(library, localDateTime, [&](const fs::path& kept) {
    return ::link(library.c_str(), kept.c_str()) == 0 ? 0 : errno;
  });
  if (error == 0) return Done{};
  Result<std::string> bytes = readFileBytes(library);
  if (!bytes) return fail(describeErrno(error));
  error = keepUnderFreeName(library, localDateTime, [&](const fs::path& kept) {
    return copyExclusively(kept, bytes.value());
  });
  if (error == 0) return Done{};
  return fail(describeErrno(error));
}

}  // namespace inkharbor
