/*
 * Parses a URL host. A leading bracket sends the input to the IPv6 parser, and a non-special
 * scheme gets an opaque host that is checked for forbidden bytes and then percent-encoded. Any
 * other host is percent-decoded, converted by domainToAscii and checked again for forbidden bytes.
 * When its last label is numeric, it is reparsed as IPv4.
 */
#include "url/host_parser.h"

#include "url/idna.h"
#include "url/ip_address.h"
#include "url/percent_encoding.h"
#include "url/utf8.h"

namespace inkharbor::url {
namespace {

bool isForbiddenHostByte(unsigned char c) {
  switch (c) {
    case 0x00:
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '#':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '|':
      return true;
    default:
      return false;
  }
}

bool isForbiddenDomainByte(unsigned char c) {
  return isForbiddenHostByte(c) || c < 0x20 || c == '%' || c == 0x7F;
}

template <typename Predicate>
bool containsAny(std::string_view text, Predicate forbidden) {
  for (char c : text) {
    if (forbidden(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

Result<std::string> parseBracketedIpv6(std::string_view input) {
  // The closing bracket must be the last byte, so "[::1" fails here before IPv6 parsing starts.
  if (input.size() < 2 || input.back() != ']') return fail("invalid IPv6 address");
  Result<Ipv6Address> address = parseIpv6(input.substr(1, input.size() - 2));
  if (!address) return fail(address.error());
  return "[" + serializeIpv6(address.value()) + "]";
}

Result<std::string> parseOpaqueHost(std::string_view input) {
  // Percent signs are allowed in an opaque host and are left undecoded.
  if (containsAny(input, isForbiddenHostByte)) return fail("forbidden code point in host");
  std::string out;
  percentEncodeInto(out, input, EncodeSet::C0Control);
  return out;
}

}  // namespace

Result<std::string> parseHost(std::string_view input, bool isOpaque) {
  if (!input.empty() && input[0] == '[') return parseBracketedIpv6(input);
  if (isOpaque) return parseOpaqueHost(input);
  // Decoding comes before IDNA, so "ex%41mple.com" becomes "example.com" once lower-cased.
  std::string domain = toWellFormedUtf8(percentDecode(input));
  Result<std::string> ascii = domainToAscii(domain);
  if (!ascii) return ascii;
  // This check runs on the decoded result, which is how "a%25b" (a literal percent) and "a%00b"
  // are refused.
  if (containsAny(ascii.value(), isForbiddenDomainByte)) {
    return fail("forbidden code point in host");
  }
  if (!endsInNumber(ascii.value())) return ascii;
  Result<std::uint32_t> ipv4 = parseIpv4(ascii.value());
  if (!ipv4) return fail(ipv4.error());
  return serializeIpv4(ipv4.value());
}

}  // namespace inkharbor::url
