#include "startup/bridge_message.h"

#include "startup/lone_surrogates.h"
#include "startup/message_json.h"

namespace inkharbor {

Result<BridgeMessage> parseBridgeMessage(std::string_view text) {
  JsonValue message = readMessageJson(text);
  // A string that holds half of a surrogate pair still reaches its command, with the
  // replacement character in place of the half.
  if (message.is_discarded()) {
    message = readMessageJson(replaceLoneSurrogateEscapes(text));
  }
  if (!message.is_object()) return fail("malformed message");
  auto kind = message.find("kind");
  auto name = message.find("name");
  if (kind == message.end() || !kind->is_string() || name == message.end() || !name->is_string()) {
    return fail("malformed message");
  }
  BridgeMessage parsed;
  if (*kind == "command") {
    parsed.kind = BridgeMessage::Kind::Command;
  } else if (*kind == "window") {
    parsed.kind = BridgeMessage::Kind::Window;
  } else {
    return fail("malformed message");
  }
  parsed.name = name->get<std::string>();
  auto args = message.find("args");
  parsed.args = args == message.end() ? JsonValue() : std::move(*args);
  return parsed;
}

}  // namespace inkharbor
