#include "url/idna.h"

#include <idn2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace inkharbor::url {
namespace {

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string asciiLowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), asciiLower);
  return out;
}

Result<std::string> processWithIdn2(std::string_view domain) {
  // The library reads a C string: an embedded NUL would cut the domain short. NUL is a
  // forbidden domain code point anyway.
  if (domain.find('\0') != std::string_view::npos) return fail("forbidden code point in host");
  std::string input(domain);
  char* output = nullptr;
  int rc =
      idn2_lookup_u8(reinterpret_cast<const uint8_t*>(input.c_str()),
                     reinterpret_cast<uint8_t**>(&output), IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT);
  std::unique_ptr<char, decltype(&idn2_free)> held(output, idn2_free);
  if (rc != IDN2_OK) return fail(std::string("invalid domain: ") + idn2_strerror(rc));
  return asciiLowercase(output);
}

// The three full stops that UTS #46 maps to "." also separate labels.
std::vector<std::string_view> splitLabels(std::string_view domain) {
  static constexpr std::string_view kStops[] = {".", "\xE3\x80\x82", "\xEF\xBC\x8E",
                                                "\xEF\xBD\xA1"};
  std::vector<std::string_view> labels;
  size_t start = 0;
  for (size_t at = 0; at < domain.size();) {
    size_t stop = 0;
    for (std::string_view candidate : kStops) {
      if (domain.substr(at, candidate.size()) == candidate) stop = candidate.size();
    }
    if (stop == 0) {
      ++at;
      continue;
    }
    labels.push_back(domain.substr(start, at - start));
    at += stop;
    start = at;
  }
  labels.push_back(domain.substr(start));
  return labels;
}

// An ASCII label that is not Punycode maps to itself lower-cased: with the STD3 and hyphen
// rules off nothing else applies to it. Every other label goes through the IDNA library on its
// own, so that its DNS length limits and hyphen rules, which browsers do not apply, never see
// the whole domain or its plain ASCII labels.
Result<std::string> labelToAscii(std::string_view label) {
  if (isAscii(label) && asciiLowercase(label.substr(0, 4)) != "xn--") {
    return asciiLowercase(label);
  }
  return processWithIdn2(label);
}

}  // namespace

Result<std::string> domainToAscii(std::string_view domain) {
  std::string out;
  bool first = true;
  for (std::string_view label : splitLabels(domain)) {
    Result<std::string> ascii = labelToAscii(label);
    if (!ascii) return ascii;
    if (!first) out += '.';
    out += ascii.value();
    first = false;
  }
  if (out.empty()) return fail("empty host");
  return out;
}

}  // namespace inkharbor::url
