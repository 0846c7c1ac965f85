#include "library/library_store.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/file_io.h"
#include "files/system_error.h"
#include "library/daily_backup.h"
#include "library/json_syntax.h"
#include "library/older_library.h"
#include "library/replace_file.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;

// Copies the first older library found into the data directory. Not finding one, or not being
// able to read it, is not a failure; not being able to write the copy is.
Result<Done> adoptOlderLibrary(const fs::path& library, const EnvLookup& env) {
  std::optional<fs::path> home = configHome(env);
  std::optional<fs::path> source = home ? findOlderLibrary(*home) : std::nullopt;
  if (!source) return Done{};
  Result<std::string> bytes = readFileBytes(*source);
  if (!bytes) return Done{};
  return replaceFileAtomically(library, bytes.value());
}

}  // namespace

LibraryStore::LibraryStore(EnvLookup env, std::function<Clock::time_point()> now)
    : env_(std::move(env)), now_(std::move(now)) {}

Result<std::optional<std::string>> LibraryStore::load() {
  Result<fs::path> dir = locateDataDir(env_);
  if (!dir) return fail(dir.error());
  fs::path library = dir.value() / kLibraryFileName;
  struct stat info {};
  if (::stat(library.c_str(), &info) != 0) {
    if (Result<Done> adopted = adoptOlderLibrary(library, env_); !adopted) {
      return fail(adopted.error());
    }
    if (::stat(library.c_str(), &info) != 0 && errno == ENOENT) {
      return std::optional<std::string>();
    }
  }
  Result<std::string> text = readUtf8File(library);
  if (!text) return fail(text.error());
  return std::optional<std::string>(std::move(text).value());
}

Result<Done> LibraryStore::save(std::string_view contents) {
  if (contents.size() > kMaxLibraryBytes) return fail("library_too_large");
  if (!isJsonText(contents)) return fail("library_invalid");
  Result<fs::path> dir = locateDataDir(env_);
  if (!dir) return fail(dir.error());
  fs::path library = dir.value() / kLibraryFileName;
  Clock::time_point now = now_();
  keepUnreadableAside(library, now);
  makeDailyBackup(library, dir.value() / kBackupsFolderName, localDateText(now));
  if (Result<Done> replaced = replaceFileAtomically(library, contents); !replaced) {
    return replaced;
  }
  replaceable_ = identityOf(library);
  return Done{};
}

Result<std::optional<std::string>> LibraryStore::keepAside() {
  Result<fs::path> dir = locateDataDir(env_);
  if (!dir) return fail(dir.error());
  fs::path library = dir.value() / kLibraryFileName;
  struct stat entry {};
  if (::lstat(library.c_str(), &entry) != 0 && errno == ENOENT) {
    return std::optional<std::string>();
  }
  Result<fs::path> kept = keepLibraryAside(library, localDateTimeText(now_()));
  if (!kept) return fail(kept.error());
  // What is left under the library's name, if anything, is now safely kept.
  replaceable_ = identityOf(library);
  return std::optional<std::string>(kept.value().filename().string());
}

// The host's own check, for a library the page did not ask to keep: one it cannot read, or
// one that is not UTF-8 JSON holding a list or an object. A file that cannot be kept by any
// means is replaced all the same, since the folder then refuses the save's own rename too,
// and a save refused for ever would lose everything written from now on.
void LibraryStore::keepUnreadableAside(const fs::path& library, Clock::time_point now) {
  std::optional<FileIdentity> current = identityOf(library);
  if (!current || current == replaceable_) return;
  if (!isReadableLibrary(library)) (void)keepLibraryAside(library, localDateTimeText(now));
  replaceable_ = current;
}

}  // namespace inkharbor
