#pragma once
// The fixed table of host commands: each name with its arguments, their JSON types, and
// whether it runs on the main thread (immediate) or as a task (deferred).

#include <span>
#include <string_view>

namespace inkharbor {

enum class ArgType {
  String,
  Boolean,
  // Optional; any JSON value, where a missing member counts as null.
  OptionalJson,
  // Optional; a string or null, where a missing member counts as null.
  OptionalStringOrNull,
};

struct ArgSpec {
  std::string_view name;
  ArgType type;
};

enum class RunMode { Immediate, Deferred };

// How a command receives its input: a JSON object of named arguments, or a raw byte body
// with its other arguments in request headers.
enum class Transport { Json, RawBody };

struct CommandSpec {
  std::string_view name;
  std::span<const ArgSpec> args;
  RunMode mode;
  Transport transport = Transport::Json;
};

std::span<const CommandSpec> commandTable();
const CommandSpec* findCommand(std::string_view name);

}  // namespace inkharbor
