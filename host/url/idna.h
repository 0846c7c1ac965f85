#pragma once
// Domain to ASCII as the URL Standard does it: a domain written in ASCII is lower-cased, any
// other goes through UTS #46 non-transitional processing (so "ß" and the joiners stay) with the
// Bidi and joiner checks, without the STD3, hyphen and DNS length rules.

#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor::url {

// `domain` is well-formed UTF-8. The result is lower-case ASCII with "xn--" labels.
Result<std::string> domainToAscii(std::string_view domain);

}  // namespace inkharbor::url
