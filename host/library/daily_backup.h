#pragma once
// One backup of the library per local calendar day, taken before the first save of that day
// replaces the file, and pruned to the last seven.

#include <filesystem>
#include <string>
#include <string_view>

namespace inkharbor {

inline constexpr std::string_view kBackupPrefix = "writer-library-";
inline constexpr size_t kBackupsKept = 7;

// "writer-library-2025-03-14.json" for the local date "2025-03-14".
std::string backupFileName(std::string_view localDate);

// Copies `library` into `backupsDir` under today's name unless something already has that
// name. Every failure is silent: a backup must never stand in the way of a save.
void makeDailyBackup(const std::filesystem::path& library, const std::filesystem::path& backupsDir,
                     std::string_view localDate);

// Deletes the oldest entries whose names begin with the backup prefix until seven remain.
// Other files in the folder are neither counted nor touched.
void pruneBackups(const std::filesystem::path& backupsDir);

}  // namespace inkharbor
