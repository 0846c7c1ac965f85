#include "url/utf8.h"

namespace inkharbor::url {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

size_t expectedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether `byte` may stand at `position` (1 to 3) of a sequence led by `lead`. The narrower
// ranges of the second byte rule out overlong forms, surrogates and values above U+10FFFF.
bool continues(unsigned char lead, size_t position, unsigned char byte) {
  unsigned char low = 0x80, high = 0xBF;
  if (position == 1) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return byte >= low && byte <= high;
}

// The bytes at the start of `bytes` that form one well-formed sequence, or else the bytes that
// one U+FFFD replaces (the longest start that could have become well-formed, at least one
// byte: the rule browsers follow). `complete` tells which of the two it is.
size_t sequenceLength(std::string_view bytes, bool& complete) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  size_t length = expectedLength(lead);
  complete = length == 1;
  if (length <= 1) return 1;
  size_t taken = 1;
  while (taken < length && taken < bytes.size() &&
         continues(lead, taken, static_cast<unsigned char>(bytes[taken]))) {
    ++taken;
  }
  complete = taken == length;
  return taken;
}

}  // namespace

std::string toWellFormedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    bool complete = false;
    size_t length = sequenceLength(bytes, complete);
    if (complete) {
      out.append(bytes.substr(0, length));
    } else {
      out.append(kReplacement);
    }
    bytes.remove_prefix(length);
  }
  return out;
}

}  // namespace inkharbor::url
