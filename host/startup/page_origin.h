#pragma once
// The page's one origin. Everything the host serves or answers is tied to it.

#include <string_view>

namespace inkharbor {

inline constexpr std::string_view kPageScheme = "inkharbor";
inline constexpr std::string_view kPageOrigin = "inkharbor://app";
inline constexpr std::string_view kStartUri = "inkharbor://app/index.html";
inline constexpr std::string_view kSaveBytesPath = "/__host/save_bytes";

// True for addresses of the page's own origin ("inkharbor://app/..."), compared exactly.
bool isPageUri(std::string_view uri);

}  // namespace inkharbor
