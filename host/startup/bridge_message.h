#pragma once
// One message from the page over the command channel: a command of the table, or a window
// operation of the web-view shell.

#include <string>
#include <string_view>

#include "commands/json_value.h"
#include "commands/result.h"

namespace inkharbor {

struct BridgeMessage {
  enum class Kind { Command, Window } kind;
  std::string name;
  JsonValue args;
};

Result<BridgeMessage> parseBridgeMessage(std::string_view text);

}  // namespace inkharbor
