#include "startup/command_bindings.h"

namespace inkharbor {

void bindStorageCommands(Dispatcher&, const HostServices&) {}

SaveBytesHandler bindSaveBytes(const HostServices&) {
  return [](SaveBytesRequest, Reply reply) { reply(fail("command save_bytes is not available")); };
}

}  // namespace inkharbor
