#pragma once
// Binds every command of the table to the code that performs it. Each group of commands has its
// own binding file: bind_storage.cpp (data directory, library, files and the desktop opener)
// and bind_relay.cpp (the centre relay); app_ready is bound in command_bindings.cpp.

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

void bindStorageCommands(Dispatcher& dispatcher, const HostServices& services);
SaveBytesHandler bindSaveBytes(const HostServices& services);
void bindRelayCommands(Dispatcher& dispatcher, const HostServices& services);

}  // namespace inkharbor
