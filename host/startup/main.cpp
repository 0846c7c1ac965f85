#include "selftest/selftest.h"
#include "startup/application.h"
#include "startup/command_line.h"

int main(int argc, char** argv) {
  inkharbor::CommandLine commandLine = inkharbor::readCommandLine(argc, argv);
  // The self-test is decided first: it needs neither the HTTP client of the window nor a display.
  if (commandLine.selftest) return inkharbor::runSelftest(commandLine.selftestArgs);
  return inkharbor::runApplication(commandLine);
}
