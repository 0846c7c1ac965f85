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
  if (Result<Done> kept = keepUnreadableAside(library, now); !kept) return kept;
  makeDailyBackup(library, dir.value() / kBackupsFolderName, localDateText(now));
  if (Result<Done> replaced = replaceFileAtomically(library, contents); !replaced) {
    return replaced;
  }
  knownGood_ = identityOf(library);
  return Done{};
}

Result<Done> LibraryStore::keepUnreadableAside(const fs::path& library, Clock::time_point now) {
  std::optional<FileIdentity> current = identityOf(library);
  if (!current || current == knownGood_) return Done{};
  if (!isReadableLibrary(library)) {
    if (Result<Done> kept = keepLibraryAside(library, localDateTimeText(now)); !kept) return kept;
  }
  knownGood_ = current;
  return Done{};
}

}  // namespace inkharbor
