#pragma once
// Turns an answer's body bytes into UTF-8 text: a leading byte-order mark decides between UTF-8
// and UTF-16 and is removed; otherwise the charset parameter of the Content-Type decides
// (UTF-8 when there is none, when it is unknown, or when the header is not plain visible
// ASCII). Bytes that do not decode become U+FFFD.

#include <string>
#include <string_view>

namespace inkharbor {

std::string decodeBodyText(std::string_view body, std::string_view contentType);

// The charset parameter of a Content-Type value, lower-cased and unquoted; empty when absent.
std::string charsetOf(std::string_view contentType);

}  // namespace inkharbor
