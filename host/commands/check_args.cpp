/*
 * Checks a command's JSON arguments against its table entry and builds the error text a failed
 * call returns. checkArgs walks the entry's argument list in order and asks mismatch whether each
 * present member fits its type. describeValue names what was found, and the first problem ends the
 * check.
 */
#include "commands/check_args.h"

#include <string>

namespace inkharbor {
namespace {

// dump keeps a string's JSON quotes, so "abc" reads as string "abc". The default branch covers the
// number kinds and any kind not listed above.
std::string describeValue(const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::value_t::null:
      return "null";
    case JsonValue::value_t::boolean:
      return "boolean `" + value.dump() + "`";
    case JsonValue::value_t::string:
      return "string " + value.dump();
    case JsonValue::value_t::array:
      return "an array";
    case JsonValue::value_t::object:
      return "an object";
    default:
      return "number `" + value.dump() + "`";
  }
}

// Returns an empty text when the value fits, otherwise the name of the expected type.
std::string_view mismatch(ArgType type, const JsonValue& value) {
  switch (type) {
    case ArgType::String:
      return value.is_string() ? "" : "a string";
    case ArgType::Boolean:
      return value.is_boolean() ? "" : "a boolean";
    case ArgType::OptionalJson:
      return "";
    case ArgType::OptionalStringOrNull:
      return value.is_string() || value.is_null() ? "" : "a string or null";
  }
  // Reached only for a value outside the enumeration, which then counts as fitting.
  return "";
}

bool isOptional(ArgType type) {
  return type == ArgType::OptionalJson || type == ArgType::OptionalStringOrNull;
}

std::string argError(const ArgSpec& arg, const CommandSpec& command, const std::string& problem) {
  return "invalid args `" + std::string(arg.name) + "` for command `" + std::string(command.name) +
         "`: " + problem;
}

}  // namespace

Result<Done> checkArgs(const CommandSpec& command, const JsonValue& args) {
  if (!args.is_object()) {
    return fail("invalid args for command `" + std::string(command.name) +
                "`: expected an object of named arguments, found " + describeValue(args));
  }
  // Only the table's arguments are checked, so members the table does not list pass. Example:
  // reveal with {"path": 3} fails with "invalid args `path` for command `reveal`: invalid type:
  // number `3`, expected a string".
  for (const ArgSpec& arg : command.args) {
    auto member = args.find(arg.name);
    if (member == args.end()) {
      if (isOptional(arg.type)) continue;
      return fail(argError(arg, command, "missing required key " + std::string(arg.name)));
    }
    std::string_view expected = mismatch(arg.type, *member);
    if (!expected.empty()) {
      return fail(argError(
          arg, command,
          "invalid type: " + describeValue(*member) + ", expected " + std::string(expected)));
    }
  }
  return Done{};
}

}  // namespace inkharbor
