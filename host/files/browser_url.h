#pragma once

#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor {

// The address to hand to the user's browser: `url` parsed as an absolute URL and written back
// in its normalized form. Anything that does not parse, and every scheme but https, is
// refused with "bad_url".
Result<std::string> browserUrl(std::string_view url);

}  // namespace inkharbor
