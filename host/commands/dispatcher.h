#pragma once
// Runs a command by name: checks its arguments against the table, then runs the bound handler
// on the main thread (immediate) or lets it start a task that answers later (deferred).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "commands/json_value.h"
#include "commands/result.h"

namespace inkharbor {

using Answer = Result<JsonValue>;
// Delivers a call's answer. Called exactly once, on the main thread.
using Reply = std::function<void(Answer)>;
using ImmediateHandler = std::function<Answer(const JsonValue& args)>;
using DeferredHandler = std::function<void(const JsonValue& args, Reply reply)>;

class Dispatcher {
 public:
  void bindImmediate(std::string_view name, ImmediateHandler handler);
  void bindDeferred(std::string_view name, DeferredHandler handler);

  // Answers through `reply`: at once for immediate commands and every failure found before a
  // command runs, later for deferred ones.
  void dispatch(std::string_view name, const JsonValue& args, Reply reply) const;

 private:
  std::map<std::string, ImmediateHandler, std::less<>> immediate_;
  std::map<std::string, DeferredHandler, std::less<>> deferred_;
};

}  // namespace inkharbor
