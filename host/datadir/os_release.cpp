/*
 * Picks the display name out of os-release text line by line. It falls back to the default name
 * when the file cannot be read or no line gives a usable value.
 */
#include "datadir/os_release.h"

#include "files/file_io.h"
#include "files/unicode_text.h"

namespace inkharbor {
namespace {

constexpr std::string_view kField = "PRETTY_NAME=";

std::u32string_view trimQuotes(std::u32string_view text) {
  while (!text.empty() && text.front() == U'"') text.remove_prefix(1);
  while (!text.empty() && text.back() == U'"') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string osNameFromRelease(std::string_view text) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Strips a trailing carriage return so files with CRLF line ends still match.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.starts_with(kField)) continue;
    std::u32string value = decodeUtf8(line.substr(kField.size()));
    // White space is trimmed before quotes, so PRETTY_NAME= "Example" becomes Example. Every
    // leading and trailing quote is removed, not just one pair.
    std::u32string_view name = trimQuotes(trimWhiteSpace(value));
    if (!name.empty()) return encodeUtf8(name);
  }
  return kDefaultOsName;
}

std::string readOsName(const std::filesystem::path& osRelease) {
  Result<std::string> text = readUtf8File(osRelease);
  return text ? osNameFromRelease(text.value()) : kDefaultOsName;
}

}  // namespace inkharbor
