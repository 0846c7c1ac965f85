#include "selftest/library_check.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace inkharbor {
namespace {

constexpr std::string_view kEmptyLibrary =
    R"({"format":"writer.library","version":2,"documents":[]})";
constexpr std::string_view kOneDocument =
    R"({"format":"writer.library","version":2,"documents":[{"id":"x"}]})";

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t countEntries(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return 0;
  return static_cast<size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

}  // namespace

CheckLine checkLibraryRoundTrip(const std::filesystem::path& folder,
                                const LibraryWriting& library) {
  std::filesystem::path file = folder / "writer-library.json";
  std::filesystem::path backups = folder / "backups";
  bool firstWritten = library.replaceFileAtomically(file, kEmptyLibrary).ok();
  library.makeDailyBackup(file, backups);
  bool secondWritten = library.replaceFileAtomically(file, kOneDocument).ok();
  std::string text = readText(file);
  size_t backupCount = countEntries(backups);
  bool ok =
      firstWritten && secondWritten && backupCount == 1 && text.find("\"x\"") != std::string::npos;
  return {ok, "library round trip",
          std::to_string(text.size()) + " bytes, " + std::to_string(backupCount) + " backup"};
}

}  // namespace inkharbor
