#include "url/idna.h"

#include <unicode/uidna.h>

#include <algorithm>

namespace inkharbor::url {
namespace {

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string asciiLowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return out;
}

// The UTS #46 checks that the URL Standard turns off (CheckHyphens and VerifyDnsLength are
// false for it); ICU always reports them, so they are ignored here.
constexpr uint32_t kIgnoredErrors = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                    UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                    UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

// One converter for the process: ICU's UTS #46 objects are immutable once opened and safe to
// share between threads.
const UIDNA* converter() {
  static const UIDNA* idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* opened =
        uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII |
                            UIDNA_NONTRANSITIONAL_TO_UNICODE,
                        &status);
    return U_SUCCESS(status) ? opened : nullptr;
  }();
  return idna;
}

Result<std::string> processWithUts46(std::string_view domain) {
  const UIDNA* idna = converter();
  if (!idna) return fail("the IDNA converter is unavailable");
  std::string out(domain.size() * 4 + 64, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    int32_t length =
        uidna_nameToASCII_UTF8(idna, domain.data(), static_cast<int32_t>(domain.size()), out.data(),
                               static_cast<int32_t>(out.size()), &info, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(static_cast<size_t>(length));
      continue;
    }
    if (U_FAILURE(status)) return fail("invalid domain");
    if ((info.errors & ~kIgnoredErrors) != 0) return fail("invalid domain");
    out.resize(static_cast<size_t>(length));
    return out;
  }
  return fail("invalid domain");
}

}  // namespace

Result<std::string> domainToAscii(std::string_view domain) {
  // A domain written in ASCII is only lower-cased, whatever its labels look like: a label that
  // starts with "xn--" but is not valid Punycode still names a host the way it is written.
  Result<std::string> ascii =
      isAscii(domain) ? Result<std::string>(asciiLowercase(domain)) : processWithUts46(domain);
  if (ascii && ascii.value().empty()) return fail("empty host");
  return ascii;
}

}  // namespace inkharbor::url
