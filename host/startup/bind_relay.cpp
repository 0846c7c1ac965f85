#include "startup/command_bindings.h"

namespace inkharbor {

void bindRelayCommands(Dispatcher&, const HostServices&) {}

}  // namespace inkharbor
