#pragma once

#include <optional>
#include <string>
#include <vector>

namespace inkharbor {

struct CommandLine {
  // Everything after the program name, unchanged.
  std::vector<std::string> args;
  bool selftest = false;
  // The (up to) two arguments that follow "--selftest".
  std::vector<std::string> selftestArgs;
  // Started by WebKitWebDriver: allow the web view to be controlled by automation.
  bool automation = false;
};

CommandLine readCommandLine(int argc, char** argv);

// The document to open: the first argument whose extension is "writer" in any letter case and
// which names an existing regular file (symbolic links followed), returned unchanged.
std::optional<std::string> findOpenPath(const std::vector<std::string>& args);

}  // namespace inkharbor
