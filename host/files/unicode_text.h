#pragma once
// Small Unicode helpers for texts that are measured or trimmed by character rather than by
// byte: suggested file names and the operating system's name.

#include <string>
#include <string_view>

namespace inkharbor {

// Decodes UTF-8; each invalid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// The Unicode White_Space property.
bool isWhiteSpace(char32_t c);

std::u32string_view trimWhiteSpace(std::u32string_view text);

}  // namespace inkharbor
