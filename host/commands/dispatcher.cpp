/*
 * Keeps one handler map per run mode and routes each call through table lookup, argument check and
 * then the matching map. Every outcome goes through the single reply.
 */
#include "commands/dispatcher.h"

#include <cassert>

#include "commands/check_args.h"
#include "commands/command_table.h"

namespace inkharbor {

// The assert requires the name to be in the table with this mode and JSON transport. (void)spec
// silences the unused warning when assert is compiled out. Binding a name again replaces its
// handler.
void Dispatcher::bindImmediate(std::string_view name, ImmediateHandler handler) {
  const CommandSpec* spec = findCommand(name);
  assert(spec && spec->mode == RunMode::Immediate && spec->transport == Transport::Json);
  (void)spec;
  immediate_[std::string(name)] = std::move(handler);
}

void Dispatcher::bindDeferred(std::string_view name, DeferredHandler handler) {
  const CommandSpec* spec = findCommand(name);
  assert(spec && spec->mode == RunMode::Deferred && spec->transport == Transport::Json);
  (void)spec;
  deferred_[std::string(name)] = std::move(handler);
}

void Dispatcher::dispatch(std::string_view name, const JsonValue& args, Reply reply) const {
  const CommandSpec* spec = findCommand(name);
  // Raw-body commands never arrive as JSON, so they are refused here as not found.
  if (!spec || spec->transport != Transport::Json) {
    reply(fail("command " + std::string(name) + " not found"));
    return;
  }
  if (Result<Done> checked = checkArgs(*spec, args); !checked) {
    reply(fail(checked.error()));
    return;
  }
  if (auto handler = immediate_.find(name); handler != immediate_.end()) {
    reply(handler->second(args));
    return;
  }
  if (auto handler = deferred_.find(name); handler != deferred_.end()) {
    handler->second(args, std::move(reply));
    return;
  }
  // The name is in the table but has no bound handler.
  reply(fail("command " + std::string(name) + " is not available"));
}

}  // namespace inkharbor
