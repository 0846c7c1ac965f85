#pragma once

#include <string_view>

namespace inkharbor {

// True when `text` is exactly one well-formed JSON value, white space around it allowed. Only
// the syntax is checked; what the value means is the page's business.
bool isJsonText(std::string_view text);

}  // namespace inkharbor
