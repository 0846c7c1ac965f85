/*
 * Reads IPv4 and IPv6 hosts. splitOnDots and parseIpv4Number serve two callers: endsInNumber,
 * which decides whether a domain must be read as IPv4, and parseIpv4, which folds up to four
 * numbers into one 32-bit value. parseIpv6 fills eight 16-bit pieces, hands a dotted tail to
 * parseIpv4Tail and shifts the pieces after "::" into place. The two serializers write the
 * canonical text.
 */
#include "url/ip_address.h"

#include <vector>

namespace inkharbor::url {
namespace {

// Always returns at least one part: "a." gives "a" and an empty part, and "" gives one empty part.
std::vector<std::string_view> splitOnDots(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
}

// Returns -1 for a digit that is not valid in the radix, so '9' fails for octal and 'a' fails for
// decimal.
int digitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < radix ? value : -1;
}

// One part of an IPv4 address. Values beyond 32 bits are clamped to 2^32 since any such value
// makes the address fail anyway.
std::optional<std::uint64_t> parseIpv4Number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int radix = 10;
  // "0x" alone leaves no digits and reads as 0; a lone "0" stays decimal.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    radix = 16;
  } else if (text.size() >= 2 && text[0] == '0') {
    text.remove_prefix(1);
    radix = 8;
  }
  std::uint64_t value = 0;
  for (char c : text) {
    int digit = digitValue(c, radix);
    if (digit < 0) return std::nullopt;
    value = value * radix + digit;
    // Clamping keeps the 64-bit value from overflowing on long input while it still exceeds every
    // limit parseIpv4 checks.
    if (value > 0xFFFFFFFFull) value = 0x100000000ull;
  }
  return value;
}

bool isHexDigit(char c) {
  return digitValue(c, 16) >= 0;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the dotted IPv4 tail of an IPv6 address into two pieces, starting at `piece`.
Result<Done> parseIpv4Tail(std::string_view text, Ipv6Address& address, size_t& piece) {
  // The tail needs two pieces, so it must start at piece 6 or earlier.
  if (piece > 6) return fail("invalid IPv6 address");
  int numbersSeen = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (numbersSeen > 0) {
      if (text[at] != '.' || numbersSeen >= 4) return fail("invalid IPv6 address");
      ++at;
    }
    if (at >= text.size() || !isDigit(text[at])) return fail("invalid IPv6 address");
    int value = -1;
    while (at < text.size() && isDigit(text[at])) {
      int number = text[at] - '0';
      // A digit after a leading zero is refused, so "01" fails.
      if (value == 0) return fail("invalid IPv6 address");
      value = value < 0 ? number : value * 10 + number;
      if (value > 255) return fail("invalid IPv6 address");
      ++at;
    }
    address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + value);
    ++numbersSeen;
    if (numbersSeen == 2 || numbersSeen == 4) ++piece;
  }
  if (numbersSeen != 4) return fail("invalid IPv6 address");
  return Done{};
}

// Moves the pieces written after "::" to the end of the address.
void expandCompression(Ipv6Address& address, size_t compress, size_t piece) {
  // compress is one past the zero piece that "::" reserved. For "1::2", address holds 1,0,2 with
  // compress 2 and piece 3, so one swap moves the 2 from index 2 to index 7.
  size_t swaps = piece - compress;
  piece = 7;
  while (piece != 0 && swaps > 0) {
    std::swap(address[piece], address[compress + swaps - 1]);
    --piece;
    --swaps;
  }
}

}  // namespace

bool endsInNumber(std::string_view domain) {
  std::vector<std::string_view> parts = splitOnDots(domain);
  // A single trailing dot is ignored, as in "2130706433."; an empty domain never counts as a
  // number.
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  std::string_view last = parts.back();
  // Besides all-decimal labels, the fallback also accepts hex or octal labels such as "0x7f".
  if (!last.empty() && last.find_first_not_of("0123456789") == std::string_view::npos) return true;
  return parseIpv4Number(last).has_value();
}

Result<std::uint32_t> parseIpv4(std::string_view text) {
  std::vector<std::string_view> parts = splitOnDots(text);
  // Only one trailing empty part is dropped; an empty part anywhere else fails in parseIpv4Number.
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return fail("invalid IPv4 address");
  std::vector<std::uint64_t> numbers;
  for (std::string_view part : parts) {
    std::optional<std::uint64_t> number = parseIpv4Number(part);
    if (!number) return fail("invalid IPv4 address");
    numbers.push_back(*number);
  }
  for (size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return fail("invalid IPv4 address");
  }
  // The last number fills the bytes the others leave, so with two numbers it must stay below 2^24.
  // For "0x7f.1", 127 goes into the top byte and 1 is added, giving 127.0.0.1.
  std::uint64_t limit = 1ull << (8 * (5 - numbers.size()));
  if (numbers.back() >= limit) return fail("invalid IPv4 address");
  std::uint64_t address = numbers.back();
  for (size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  return static_cast<std::uint32_t>(address);
}

std::string serializeIpv4(std::uint32_t address) {
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) {
    out += std::to_string((address >> shift) & 0xFF);
    if (shift > 0) out += '.';
  }
  return out;
}

Result<Ipv6Address> parseIpv6(std::string_view text) {
  Ipv6Address address{};
  size_t piece = 0;
  std::optional<size_t> compress;
  size_t at = 0;
  if (!text.empty() && text[0] == ':') {
    if (text.size() < 2 || text[1] != ':') return fail("invalid IPv6 address");
    at = 2;
    // A leading "::" reserves piece 0 as zero and starts compression after it.
    compress = ++piece;
  }
  while (at < text.size()) {
    if (piece == 8) return fail("invalid IPv6 address");
    if (text[at] == ':') {
      if (compress) return fail("invalid IPv6 address");
      ++at;
      // Each "::" stands for at least one zero piece, so "1:2:3:4:5:6:7::" fills all eight pieces.
      compress = ++piece;
      continue;
    }
    unsigned value = 0;
    size_t length = 0;
    while (length < 4 && at < text.size() && isHexDigit(text[at])) {
      value = value * 0x10 + digitValue(text[at], 16);
      ++at;
      ++length;
    }
    if (at < text.size() && text[at] == '.') {
      if (length == 0) return fail("invalid IPv6 address");
      // The hex digits already read were the start of an IPv4 number, so parsing resumes length
      // bytes back.
      Result<Done> tail = parseIpv4Tail(text.substr(at - length), address, piece);
      if (!tail) return fail(tail.error());
      at = text.size();
      break;
    }
    if (at < text.size() && text[at] == ':') {
      ++at;
      // A single trailing colon is refused.
      if (at == text.size()) return fail("invalid IPv6 address");
    } else if (at < text.size()) {
      return fail("invalid IPv6 address");
    }
    address[piece++] = static_cast<std::uint16_t>(value);
  }
  if (compress) {
    expandCompression(address, *compress, piece);
  } else if (piece != 8) {
    return fail("invalid IPv6 address");
  }
  return address;
}

std::string serializeIpv6(const Ipv6Address& address) {
  // The first longest run of zero pieces, if it is at least two long.
  std::optional<size_t> compress;
  // Starting at 1 with a strict comparison leaves lone zero pieces uncompressed and keeps the
  // first of equal runs; 1:0:0:2:0:0:0:3 compresses its three-zero run.
  size_t bestLength = 1;
  for (size_t i = 0; i < 8;) {
    size_t end = i;
    while (end < 8 && address[end] == 0) ++end;
    if (end - i > bestLength) {
      compress = i;
      bestLength = end - i;
    }
    i = end == i ? i + 1 : end;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < 8; ++i) {
    if (compress && i == *compress) {
      // A run at the start needs both colons, while elsewhere the previous piece has already
      // written one.
      out += i == 0 ? "::" : ":";
      i += bestLength - 1;
      continue;
    }
    std::string piece;
    unsigned value = address[i];
    do {
      piece.insert(piece.begin(), kHex[value & 0xF]);
      value >>= 4;
    } while (value != 0);
    out += piece;
    if (i != 7) out += ':';
  }
  return out;
}

}  // namespace inkharbor::url
