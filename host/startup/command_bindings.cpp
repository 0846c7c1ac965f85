#include "startup/command_bindings.h"

namespace inkharbor {

void bindCommands(Dispatcher& dispatcher, const HostServices& services) {
  HostWindow* window = services.window;
  dispatcher.bindImmediate("app_ready", [window](const nlohmann::json&) -> Answer {
    window->showOnce();
    return nlohmann::ordered_json(nullptr);
  });
  bindStorageCommands(dispatcher, services);
  bindRelayCommands(dispatcher, services);
}

}  // namespace inkharbor
