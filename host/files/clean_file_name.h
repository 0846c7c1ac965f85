#pragma once

#include <string>
#include <string_view>

namespace inkharbor {

inline constexpr size_t kMaxSuggestedNameLength = 90;
inline constexpr const char* kFallbackFileName = "Inkharbor Writer";

// The suggested file name (without extension) for a save dialog: characters that file systems
// or file managers refuse, and control characters, become spaces; white space collapses to
// single spaces and is trimmed; at most 90 characters are kept; an empty result becomes
// "Inkharbor Writer".
std::string cleanFileName(std::string_view name);

}  // namespace inkharbor
