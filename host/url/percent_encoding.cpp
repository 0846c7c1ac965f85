/*
 * Percent-encoding for URL components. Each EncodeSet is a byte predicate, mostly built by
 * widening another: C0 control, then query, then path, then userinfo, with fragment and special
 * query branching off. percentEncodeInto escapes the bytes of the chosen set, and percentDecode
 * undoes any "%XX" with two hex digits.
 */
#include "url/percent_encoding.h"

#include <cctype>

namespace inkharbor::url {
namespace {

bool inC0ControlSet(unsigned char byte) {
  // Every byte above 0x7E counts, DEL and all non-ASCII bytes, which is what makes byte-wise
  // encoding of UTF-8 work.
  return byte < 0x20 || byte > 0x7E;
}

bool inFragmentSet(unsigned char byte) {
  return inC0ControlSet(byte) || byte == ' ' || byte == '"' || byte == '<' || byte == '>' ||
         byte == '`';
}

bool inQuerySet(unsigned char byte) {
  return inC0ControlSet(byte) || byte == ' ' || byte == '"' || byte == '#' || byte == '<' ||
         byte == '>';
}

bool inPathSet(unsigned char byte) {
  return inQuerySet(byte) || byte == '?' || byte == '^' || byte == '`' || byte == '{' ||
         byte == '}';
}

bool inUserinfoSet(unsigned char byte) {
  // The range from '[' to '^' takes in both brackets, the backslash and the caret.
  return inPathSet(byte) || byte == '/' || byte == ':' || byte == ';' || byte == '=' ||
         byte == '@' || (byte >= '[' && byte <= '^') || byte == '|';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool inEncodeSet(unsigned char byte, EncodeSet set) {
  switch (set) {
    case EncodeSet::C0Control:
      return inC0ControlSet(byte);
    case EncodeSet::Fragment:
      return inFragmentSet(byte);
    case EncodeSet::Query:
      return inQuerySet(byte);
    case EncodeSet::SpecialQuery:
      // Only special schemes escape the apostrophe in a query, so http turns "'" into "%27" while
      // a foo: URL keeps it.
      return inQuerySet(byte) || byte == '\'';
    case EncodeSet::Path:
      return inPathSet(byte);
    case EncodeSet::Userinfo:
      return inUserinfoSet(byte);
  }
  return true;
}

void percentEncodeInto(std::string& out, std::string_view text, EncodeSet set) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (!inEncodeSet(byte, set)) {
      out.push_back(c);
      continue;
    }
    out.push_back('%');
    // The high and low nibbles index the table: '{' is 0x7B and becomes "%7B".
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xF]);
  }
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both following bytes must be hex digits, so "%4" and "%zz" stay literal. A decoded byte may
    // be anything, including NUL or '%'.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace inkharbor::url
