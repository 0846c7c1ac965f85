#pragma once

#include <string>
#include <string_view>

namespace inkharbor {

// Decodes "%XX" escapes byte by byte; a "%" not followed by two hexadecimal digits is kept.
// The resulting bytes are read as UTF-8, each invalid sequence becoming U+FFFD.
std::string percentDecode(std::string_view value);

// Replaces every invalid UTF-8 sequence by U+FFFD, the way a lossy UTF-8 decoder does.
std::string toValidUtf8(std::string_view bytes);

}  // namespace inkharbor
