#include "relay/centre_call.h"
#include "relay/shared_client.h"
#include "startup/command_bindings.h"

namespace inkharbor {

void bindRelayCommands(Dispatcher& dispatcher, const HostServices& services) {
  PostToMain postToMain = services.postToMain;
  // The exchange runs on the shared client's own thread; only the answer comes back to the
  // main thread, where the dispatcher expects every reply.
  dispatcher.bindDeferred("centre_call", [postToMain](const JsonValue& args, Reply reply) {
    performCentreCall(sharedCentreClient(), readCentreCall(args),
                      [postToMain, reply](Result<JsonValue> answer) {
                        postToMain([reply, answer] { reply(answer); });
                      });
  });
}

}  // namespace inkharbor
