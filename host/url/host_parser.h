#pragma once
// The URL Standard's host parser: IPv6 in brackets, opaque hosts of non-special schemes, and
// for special schemes percent-decoded domains that go through IDNA and may turn out to be
// IPv4 addresses.

#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor::url {

// Returns the serialized host. `isOpaque` is true for URLs whose scheme is not special.
Result<std::string> parseHost(std::string_view input, bool isOpaque);

}  // namespace inkharbor::url
