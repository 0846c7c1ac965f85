/*
 * Decodes answer bodies to well-formed UTF-8. decodeBodyText checks for a byte-order mark first;
 * otherwise decodeCharset acts on the lower-cased name that charsetOf takes from the Content-Type.
 * UTF-16 is decoded here and UTF-8 is only repaired, while other charsets go through iconv and its
 * output is repaired the same way.
 */
#include "relay/body_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "url/utf8.h"

namespace inkharbor {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return out;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Only tab and printable ASCII pass; anything else makes charsetOf answer empty, so the body is
// read as UTF-8.
bool isVisibleAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte <= 0x7E) || byte == '\t';
  });
}

// Writes one to four UTF-8 bytes, chosen by range; for example, U+00E9 gives 0xC3 0xA9.
void appendCodePoint(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  auto unitAt = [&](size_t i) -> char16_t {
    auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? static_cast<char16_t>(a << 8 | b) : static_cast<char16_t>(b << 8 | a);
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char16_t unit = unitAt(i);
    bool high = unit >= 0xD800 && unit <= 0xDBFF;
    // A high surrogate followed by a low one forms one code point, so D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. The test i + 3 < size makes sure the second unit is whole.
    if (high && i + 3 < bytes.size()) {
      char16_t next = unitAt(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        appendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        i += 2;
        continue;
      }
    }
    // Any surrogate still here is unpaired, including a high one at the very end, and it becomes
    // U+FFFD.
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      out += kReplacement;
    } else {
      appendCodePoint(out, unit);
    }
  }
  if (i < bytes.size()) out += kReplacement;  // a lone trailing byte
  return out;
}

// Decodes a legacy single- or multi-byte charset with the C library's converters. A byte
// sequence the converter rejects becomes one U+FFFD and decoding resumes after its first byte.
std::string decodeWithIconv(iconv_t converter, std::string_view bytes) {
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* write = buffer;
    size_t writeLeft = sizeof(buffer);
    // iconv moves in and write past whatever it converted, even when it then stops with an error,
    // so that output is appended before the error is looked at.
    size_t rc = iconv(converter, &in, &inLeft, &write, &writeLeft);
    out.append(buffer, static_cast<size_t>(write - buffer));
    // Success means all input was consumed, and E2BIG means only the buffer filled, so another
    // round drains the rest. Any other error, an invalid sequence or an incomplete one at the end,
    // falls through.
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    out += kReplacement;
    ++in;
    --inLeft;
    // Resets the converter's shift state so that a stateful charset starts cleanly after the
    // skipped byte.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

// The names the web gives to Latin-1 all mean windows-1252, which the C library calls CP1252.
std::string converterName(const std::string& charset) {
  // The list holds lower-case names only, because charsetOf lower-cases; any other name goes to
  // iconv unchanged.
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii" ||
      charset == "ascii" || charset == "l1" || charset == "windows-1252" ||
      charset == "iso_8859-1" || charset == "cp1252") {
    return "CP1252";
  }
  return charset;
}

std::string decodeCharset(std::string_view bytes, const std::string& charset) {
  // No charset, or any UTF-8 label, means UTF-8, with invalid sequences repaired by
  // toWellFormedUtf8.
  if (charset.empty() || charset == "utf-8" || charset == "utf8" ||
      charset == "unicode-1-1-utf-8") {
    return url::toWellFormedUtf8(bytes);
  }
  // Plain utf-16 with no byte-order mark is read as little-endian.
  if (charset == "utf-16le" || charset == "utf-16") return decodeUtf16(bytes, false);
  if (charset == "utf-16be") return decodeUtf16(bytes, true);
  iconv_t converter = iconv_open("UTF-8", converterName(charset).c_str());
  // A charset that iconv does not know falls back to reading the body as UTF-8.
  if (converter == reinterpret_cast<iconv_t>(-1)) return url::toWellFormedUtf8(bytes);
  std::string text = decodeWithIconv(converter, bytes);
  iconv_close(converter);
  return url::toWellFormedUtf8(text);
}

}  // namespace

std::string charsetOf(std::string_view contentType) {
  if (!isVisibleAscii(contentType)) return {};
  // Parameters begin after each ';', so the media type itself is skipped. For text/html;
  // Charset="ISO-8859-1" this answers iso-8859-1, and the first charset parameter wins.
  size_t at = contentType.find(';');
  while (at != std::string_view::npos) {
    std::string_view rest = contentType.substr(at + 1);
    size_t next = rest.find(';');
    std::string_view parameter = trim(rest.substr(0, next));
    size_t equals = parameter.find('=');
    if (equals != std::string_view::npos &&
        lowercase(trim(parameter.substr(0, equals))) == "charset") {
      std::string_view value = trim(parameter.substr(equals + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      return lowercase(value);
    }
    // next is an offset within rest, so adding at + 1 turns it back into an offset within
    // contentType.
    at = next == std::string_view::npos ? next : at + 1 + next;
  }
  return {};
}

std::string decodeBodyText(std::string_view body, std::string_view contentType) {
  // Byte-order marks are tested before the header and win over any charset it names; the mark
  // itself is dropped.
  if (body.starts_with("\xEF\xBB\xBF")) return url::toWellFormedUtf8(body.substr(3));
  if (body.starts_with("\xFF\xFE")) return decodeUtf16(body.substr(2), false);
  if (body.starts_with("\xFE\xFF")) return decodeUtf16(body.substr(2), true);
  return decodeCharset(body, charsetOf(contentType));
}

}  // namespace inkharbor
