#pragma once
// Checks a call's argument object against the command table before anything runs.

#include "commands/command_table.h"
#include "commands/json_value.h"
#include "commands/result.h"

namespace inkharbor {

// Fails with a text that begins "invalid args", names the argument and the command, and ends
// with what is wrong.
Result<Done> checkArgs(const CommandSpec& command, const JsonValue& args);

}  // namespace inkharbor
