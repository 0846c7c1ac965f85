#include <cstdio>

#include "selftest/selftest.h"
#include "startup/application.h"
#include "startup/command_line.h"
#include "startup/usage.h"

int main(int argc, char** argv) {
  inkharbor::CommandLine commandLine = inkharbor::readCommandLine(argc, argv);
  // Help and the version are printed before anything starts, so they need no display, and before
  // the self-test, which would otherwise take "--help" for the centre's address.
  if (auto information = inkharbor::informationAskedFor(commandLine.args)) {
    std::fputs(information->c_str(), stdout);
    return 0;
  }
  // The self-test is decided next: it needs neither the HTTP client of the window nor a display.
  if (commandLine.selftest) return inkharbor::runSelftest(commandLine.selftestArgs);
  return inkharbor::runApplication(commandLine);
}
