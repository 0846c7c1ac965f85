#include "startup/bridge_message.h"

namespace inkharbor {

Result<BridgeMessage> parseBridgeMessage(std::string_view text) {
  nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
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
  parsed.args = args == message.end() ? nlohmann::json() : *args;
  return parsed;
}

}  // namespace inkharbor
