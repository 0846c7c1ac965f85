#pragma once
// UTF-8 repair: URLs are defined over Unicode scalar values, so bytes that are not well-formed
// UTF-8 are read as U+FFFD, as a browser does when it decodes them.

#include <string>
#include <string_view>

namespace inkharbor::url {

std::string toWellFormedUtf8(std::string_view bytes);

}  // namespace inkharbor::url
