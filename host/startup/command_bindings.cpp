/*
 * Binds app_ready to show the window once, which needs services.window set beforehand, then binds
 * the storage and relay groups.
 */
#include "startup/command_bindings.h"

namespace inkharbor {

void bindCommands(Dispatcher& dispatcher, const HostServices& services) {
  HostWindow* window = services.window;
  dispatcher.bindImmediate("app_ready", [window](const JsonValue&) -> Answer {
    window->showOnce();
    return JsonValue(nullptr);
  });
  bindStorageCommands(dispatcher, services);
  bindRelayCommands(dispatcher, services);
}

}  // namespace inkharbor
