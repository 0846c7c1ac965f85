#pragma once
// The root certificates that the relay trusts (PEM), compiled into the executable.

#include <string_view>

namespace inkharbor {

std::string_view embeddedCaBundle();

}  // namespace inkharbor
