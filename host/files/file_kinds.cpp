/*
 * Maps kind names to extensions and compares path extensions by std::filesystem's last extension,
 * ignoring ASCII letter case.
 */
#include "files/file_kinds.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace inkharbor {
namespace {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Only A–Z are lowered, by adding 32; other bytes must match exactly.
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  // Strings of different lengths are never equal.
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The file name's extension without its dot; a name that begins with its only dot (".txt")
// has none.
std::string extensionOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().native();
  // extension() keeps the dot, and for "a.tar.gz" gives ".gz", so this returns "gz".
  return extension.empty() ? extension : extension.substr(1);
}

bool hasExtension(const std::string& path, std::string_view extension) {
  std::string actual = extensionOf(path);
  return !actual.empty() && equalsIgnoringAsciiCase(actual, extension);
}

}  // namespace

std::optional<std::string_view> extensionForKind(std::string_view kind) {
  static constexpr std::array<std::string_view, 4> kKinds{"txt", "html", "writer", "pdf"};
  for (std::string_view known : kKinds) {
    // Returns the array's view, which refers to static text rather than to the caller's string.
    if (kind == known) return known;
  }
  return std::nullopt;
}

std::string withKindExtension(const std::string& path, std::string_view extension) {
  if (hasExtension(path, extension)) return path;
  return path + "." + std::string(extension);
}

bool isManuscriptPath(const std::string& path) {
  // Absolute means starting with '/': "/home/a/Book.WRITER" passes, "Book.writer" does not.
  return path.starts_with('/') && hasExtension(path, kManuscriptExtension);
}

}  // namespace inkharbor
