#include "selftest/selftest.h"

#include <cstdio>

namespace inkharbor {

int runSelftest(const std::vector<std::string>&) {
  std::fputs("selftest FAILED\n", stdout);
  return 1;
}

}  // namespace inkharbor
