/*
 * Converts between UTF-8 and code points. Decoding first runs the text through toValidUtf8, so
 * each lead byte alone fixes the sequence length and continuation bytes are not checked again.
 * White space is tested per code point, and trimming works on a view.
 */
#include "files/unicode_text.h"

#include "commands/percent_decode.h"

namespace inkharbor {

std::u32string decodeUtf8(std::string_view text) {
  std::string valid = toValidUtf8(text);
  std::u32string decoded;
  decoded.reserve(valid.size());
  for (size_t at = 0; at < valid.size();) {
    // Indexes relative to the current lead byte.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(valid[at + i]); };
    unsigned char lead = byte(0);
    // Lead bytes below 0x80 take one byte, below 0xE0 two, below 0xF0 three, and the rest four.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // "é" is C3 A9: length 2, 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
    decoded.push_back(c);
    at += length;
  }
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string encoded;
  // Reserves at least one byte per code point.
  encoded.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      encoded.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      encoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
      encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      encoded.push_back(static_cast<char>(0xE0 | (c >> 12)));
      encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      encoded.push_back(static_cast<char>(0xF0 | (c >> 18)));
      encoded.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return encoded;
}

bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The result points into the caller's text, which must outlive it.
std::u32string_view trimWhiteSpace(std::u32string_view text) {
  while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace inkharbor
