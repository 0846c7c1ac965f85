#pragma once
// Binds every command of the table to the code that performs it.

#include "commands/dispatcher.h"
#include "commands/worker_pool.h"
#include "startup/command_line.h"
#include "startup/host_window.h"

namespace inkharbor {

struct HostServices {
  const CommandLine* commandLine;
  WorkerPool* pool;
  PostToMain postToMain;
  HostWindow* window;
};

void bindCommands(Dispatcher& dispatcher, const HostServices& services);
SaveBytesHandler bindSaveBytes(const HostServices& services);

}  // namespace inkharbor
