#include "library/daily_backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "files/file_io.h"
#include "library/replace_file.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;

bool statusReadable(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool anythingAt(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool countsAsBackup(const fs::path& entry) {
  std::string name = entry.filename().native();
  return isValidUtf8(name) && name.starts_with(kBackupPrefix);
}

// Entries that count as backups, in ascending byte order of their paths, which for the
// dated names is oldest first. A listing that fails part-way gives nothing, so pruning never
// works from an incomplete picture.
std::vector<std::string> listBackups(const fs::path& backupsDir) {
  std::vector<std::string> backups;
  std::error_code error;
  for (fs::directory_iterator it(backupsDir, error), end; !error && it != end;
       it.increment(error)) {
    if (countsAsBackup(it->path())) backups.push_back(it->path().native());
  }
  if (error) return {};
  std::sort(backups.begin(), backups.end());
  return backups;
}

}  // namespace

std::string backupFileName(std::string_view localDate) {
  return std::string(kBackupPrefix) + std::string(localDate) + ".json";
}

void makeDailyBackup(const fs::path& library, const fs::path& backupsDir,
                     std::string_view localDate) {
  if (!statusReadable(library)) return;
  fs::path backup = backupsDir / backupFileName(localDate);
  if (anythingAt(backup)) return;
  std::error_code error;
  fs::create_directories(backupsDir, error);
  if (error) return;
  if (Result<std::string> bytes = readFileBytes(library)) {
    (void)replaceFileAtomically(backup, bytes.value());
  }
  pruneBackups(backupsDir);
}

void pruneBackups(const fs::path& backupsDir) {
  std::vector<std::string> backups = listBackups(backupsDir);
  for (size_t i = 0; i + kBackupsKept < backups.size(); ++i) ::unlink(backups[i].c_str());
}

}  // namespace inkharbor
