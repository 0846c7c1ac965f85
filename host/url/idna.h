#pragma once
// Domain to ASCII as browsers do it: UTS #46 non-transitional processing (so "ß" and the
// joiners stay), without the STD3 and DNS length rules, which the URL Standard leaves off.

#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor::url {

// `domain` is well-formed UTF-8. The result is lower-case ASCII with "xn--" labels.
Result<std::string> domainToAscii(std::string_view domain);

}  // namespace inkharbor::url
