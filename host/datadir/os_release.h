#pragma once
// The operating system's display name, from the PRETTY_NAME line of os-release.

#include <filesystem>
#include <string>
#include <string_view>

namespace inkharbor {

inline constexpr const char* kDefaultOsName = "Linux";

// The first PRETTY_NAME line (starting at its first character) whose value, trimmed and with
// double quotes removed from both ends, is not empty; "Linux" when there is none.
std::string osNameFromRelease(std::string_view text);

// Reads the file; "Linux" when it cannot be read or is not UTF-8 text.
std::string readOsName(const std::filesystem::path& osRelease = "/etc/os-release");

}  // namespace inkharbor
