#pragma once

#include <string>
#include <vector>

namespace inkharbor {

// Runs `inkharbor-writer --selftest [base-url] [...]` and returns the process's exit status.
int runSelftest(const std::vector<std::string>& args);

}  // namespace inkharbor
