/*
 * Turns percent-encoded text into valid UTF-8. percentDecode collects the raw bytes, then
 * toValidUtf8 walks them with validSequenceLength, copying each well-formed sequence and putting
 * the replacement character in place of each bad one.
 */
#include "commands/percent_decode.h"

#include <cstdint>

namespace inkharbor {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at `at`, or 0 when the bytes there do not start one.
// Follows the well-formed byte sequences of Unicode (no overlongs, no surrogates).
size_t validSequenceLength(std::string_view s, size_t at, size_t* maximalPrefix) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  uint8_t b0 = byte(at);
  *maximalPrefix = 1;
  // A byte below 0x80 is a complete one-byte sequence. Lead bytes 0x80 to 0xC1 and above 0xF4 fall
  // to the final branch and are rejected.
  if (b0 < 0x80) return 1;
  size_t length;
  uint8_t low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    // Only the second byte's range is narrowed. Example: E0 80 fails at the second byte, since
    // 0x80 is below 0xA0, leaving a maximal prefix of 1.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    // Running off the end keeps the prefix seen so far. Example: E2 82 at the end gives prefix 2,
    // so both bytes become one replacement.
    if (at + i >= s.size()) return 0;
    uint8_t b = byte(at + i);
    uint8_t lo = i == 1 ? low : 0x80;
    uint8_t hi = i == 1 ? high : 0xBF;
    if (b < lo || b > hi) return 0;
    *maximalPrefix = i + 1;
  }
  return length;
}

}  // namespace

std::string toValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t at = 0;
  while (at < bytes.size()) {
    size_t prefix = 1;
    size_t length = validSequenceLength(bytes, at, &prefix);
    if (length > 0) {
      out.append(bytes.substr(at, length));
      at += length;
    } else {
      // A truncated but otherwise valid start is replaced as one unit.
      out.append(kReplacement);
      at += prefix;
    }
  }
  return out;
}

std::string percentDecode(std::string_view value) {
  std::string bytes;
  bytes.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // The bound needs two characters after the percent sign. "a%2Fb" becomes "a/b", while "%zz" or
    // a trailing "%4" is copied unchanged.
    if (value[i] == '%' && i + 2 < value.size()) {
      int high = hexValue(value[i + 1]);
      int low = hexValue(value[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(value[i]);
  }
  return toValidUtf8(bytes);
}

}  // namespace inkharbor
