#pragma once
// What `inkharbor-writer --help` and `--version` print. Both are answered before anything else
// starts, so they work without a display; the manual page says the same.

#include <optional>
#include <string>
#include <vector>

namespace inkharbor {

extern const char kUsage[];

// The text to print and exit with status 0 for, when the arguments ask for help or the version;
// nothing otherwise. Help wins when both are asked for.
std::optional<std::string> informationAskedFor(const std::vector<std::string>& args);

}  // namespace inkharbor
