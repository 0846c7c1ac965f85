#pragma once
// The self-test's check of the library store's write-and-backup path, in a folder of its own.

#include <filesystem>
#include <functional>
#include <string_view>

#include "commands/result.h"
#include "selftest/check_line.h"

namespace inkharbor {

// The two library operations the check exercises, as the library store provides them.
struct LibraryWriting {
  std::function<Result<Done>(const std::filesystem::path& target, std::string_view bytes)>
      replaceFileAtomically;
  std::function<void(const std::filesystem::path& library, const std::filesystem::path& backups)>
      makeDailyBackup;
};

// Writes two library texts with a daily backup between them in `folder`, reads the file back
// and counts the backups. Returns the "library round trip" line.
// The first write that fails adds its reason to the line.
CheckLine checkLibraryRoundTrip(const std::filesystem::path& folder, const LibraryWriting& library);

// The failing "library round trip" line of a check that could not run, with the reason.
CheckLine libraryCheckNotRun(const std::string& reason);

}  // namespace inkharbor
