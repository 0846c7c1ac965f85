#include "startup/command_bindings.h"

namespace inkharbor {

void bindCommands(Dispatcher& dispatcher, const HostServices& services) {
  HostWindow* window = services.window;
  dispatcher.bindImmediate("app_ready", [window](const nlohmann::json&) -> Answer {
    window->showOnce();
    return nlohmann::json(nullptr);
  });
}

SaveBytesHandler bindSaveBytes(const HostServices&) {
  return [](SaveBytesRequest, Reply reply) { reply(fail("command save_bytes is not available")); };
}

}  // namespace inkharbor
