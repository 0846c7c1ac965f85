#include "startup/lone_surrogates.h"

#include <optional>

namespace inkharbor {
namespace {

constexpr size_t kEscapeLength = 6;  // \uXXXX

// The code unit of the escape "\uXXXX" starting at `at`, if there is one there.
std::optional<unsigned> escapedUnitAt(std::string_view json, size_t at) {
  if (json.size() - at < kEscapeLength || json[at] != '\\' || json[at + 1] != 'u') {
    return std::nullopt;
  }
  unsigned unit = 0;
  for (size_t i = at + 2; i < at + kEscapeLength; ++i) {
    char c = json[i];
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    unit = unit * 16 + digit;
  }
  return unit;
}

bool isHighSurrogate(unsigned unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(unsigned unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// How many bytes of the escape at `at` to copy unchanged: a whole surrogate pair, one other
// escape, or 0 for a lone surrogate.
size_t keptEscapeLength(std::string_view json, size_t at, unsigned unit) {
  if (!isHighSurrogate(unit) && !isLowSurrogate(unit)) return kEscapeLength;
  if (!isHighSurrogate(unit)) return 0;
  std::optional<unsigned> next = escapedUnitAt(json, at + kEscapeLength);
  return next && isLowSurrogate(*next) ? 2 * kEscapeLength : 0;
}

}  // namespace

std::string replaceLoneSurrogateEscapes(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  for (size_t i = 0; i < json.size();) {
    char c = json[i];
    if (c == '"') inString = !inString;
    std::optional<unsigned> unit = inString ? escapedUnitAt(json, i) : std::nullopt;
    if (unit) {
      size_t kept = keptEscapeLength(json, i, *unit);
      out += kept == 0 ? std::string_view("\\ufffd") : json.substr(i, kept);
      i += kept == 0 ? kEscapeLength : kept;
    } else if (inString && c == '\\' && i + 1 < json.size()) {
      // Any other escape is copied whole, so an escaped quote or backslash is never taken
      // for the end of the string or the start of another escape.
      out += json.substr(i, 2);
      i += 2;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace inkharbor
