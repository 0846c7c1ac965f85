#pragma once

#include "startup/command_line.h"

namespace inkharbor {

// Runs the windowed application until its window is gone; returns the exit status.
int runApplication(const CommandLine& commandLine);

}  // namespace inkharbor
