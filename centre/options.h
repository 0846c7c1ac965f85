#pragma once
// The practice centre's command line.

#include <string>
#include <vector>

#include "assessment_store.h"
#include "commands/result.h"
#include "service.h"

namespace inkharbor::centre {

inline constexpr int kDefaultPort = 8791;

struct CentreOptions {
  int port = kDefaultPort;
  std::string dictionary = "/usr/share/hunspell/en_US";
  LifecycleSettings lifecycle;
  Faults faults;
  bool silent = false;
  bool help = false;
};

Result<CentreOptions> parseOptions(const std::vector<std::string>& args);

extern const char kUsage[];

}  // namespace inkharbor::centre
