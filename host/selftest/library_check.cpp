/*
 * Exercises the library store through the two injected operations in a folder the caller chooses.
 * It writes an empty library, backs it up, replaces it with a one-document library, then inspects
 * the file and the backups folder. The check passes only when both writes succeed, the backups
 * folder holds exactly one entry and the final text contains the document's id.
 */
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
  // An unreadable file reads as empty, so the id search fails and the line shows 0 bytes.
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t countEntries(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  // A missing or unreadable backups folder counts as zero entries; otherwise every entry counts,
  // files and folders alike.
  if (error) return 0;
  return static_cast<size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

std::string roundTripDetail(size_t bytes, size_t backups) {
  return std::to_string(bytes) + " bytes, " + std::to_string(backups) + " backup";
}

}  // namespace

CheckLine checkLibraryRoundTrip(const std::filesystem::path& folder,
                                const LibraryWriting& library) {
  std::filesystem::path file = folder / "writer-library.json";
  std::filesystem::path backups = folder / "backups";
  Result<Done> first = library.replaceFileAtomically(file, kEmptyLibrary);
  library.makeDailyBackup(file, backups);
  Result<Done> second = library.replaceFileAtomically(file, kOneDocument);
  std::string text = readText(file);
  size_t backupCount = countEntries(backups);
  bool ok = first && second && backupCount == 1 && text.find("\"x\"") != std::string::npos;
  std::string detail = roundTripDetail(text.size(), backupCount);
  // Shows the first write's error when it failed, otherwise the second's.
  if (!first || !second) detail += " \xC2\xB7 " + (first ? second : first).error();
  return {ok, "library round trip", detail};
}

CheckLine libraryCheckNotRun(const std::string& reason) {
  return {false, "library round trip", roundTripDetail(0, 0) + " \xC2\xB7 " + reason};
}

}  // namespace inkharbor
