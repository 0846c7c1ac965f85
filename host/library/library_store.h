#pragma once
// The library file in the data directory: handed to the page at start, replaced whole on
// every save after its size and JSON syntax are checked, backed up once a day, and adopted
// once from where older versions of the program kept it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commands/result.h"
#include "datadir/data_dir.h"
#include "library/local_time.h"
#include "library/unreadable_library.h"

namespace inkharbor {

inline constexpr size_t kMaxLibraryBytes = 26'214'400;  // 25 MiB
inline constexpr const char* kLibraryFileName = "writer-library.json";
inline constexpr const char* kBackupsFolderName = "backups";

class LibraryStore {
 public:
  explicit LibraryStore(EnvLookup env = processEnvironment(),
                        std::function<Clock::time_point()> now = Clock::now);

  // The library's text, or nullopt when there is none yet.
  Result<std::optional<std::string>> load();

  // Refuses with "library_too_large" or "library_invalid" before anything is written. A
  // library file that the host sees is unreadable is kept aside first, if it can be; keeping
  // it never makes the save fail.
  Result<Done> save(std::string_view contents);

  // Keeps the library file aside because the page could not read it, whatever the reason.
  // Answers the kept file's name in the data directory, or nullopt when there is no library
  // file to keep.
  Result<std::optional<std::string>> keepAside();

 private:
  void keepUnreadableAside(const std::filesystem::path& library, Clock::time_point now);

  EnvLookup env_;
  std::function<Clock::time_point()> now_;
  // The library file as this process last wrote it, found it readable or kept it aside. A
  // save over that same file need not read it again to know it replaces nothing unkept.
  std::optional<FileIdentity> replaceable_;
};

}  // namespace inkharbor
