/*
 * Holds the fixed list of host commands as constant arrays that last for the whole program, so the
 * spans and pointers handed out stay valid. Each entry ties a name to its argument list, run mode
 * and transport. findCommand looks a name up, and the dispatcher and the argument check read what
 * it returns.
 */
#include "commands/command_table.h"

#include <array>

namespace inkharbor {
namespace {

using enum ArgType;

// Commands without arguments share this empty list, so checkArgs only demands that their args be
// an object.
constexpr std::array<ArgSpec, 0> kNoArgs{};
constexpr std::array kLibrarySaveArgs{ArgSpec{"contents", String}};
constexpr std::array kSaveTextArgs{ArgSpec{"kind", String},  ArgSpec{"name", String},
                                   ArgSpec{"text", String},  ArgSpec{"title", String},
                                   ArgSpec{"label", String}, ArgSpec{"reveal", Boolean}};
constexpr std::array kOpenWriterArgs{ArgSpec{"title", String}, ArgSpec{"label", String}};
constexpr std::array kPathArgs{ArgSpec{"path", String}};
constexpr std::array kWriteLinkedArgs{ArgSpec{"path", String}, ArgSpec{"text", String}};
constexpr std::array kOpenUrlArgs{ArgSpec{"url", String}};
constexpr std::array kCentreCallArgs{ArgSpec{"method", String}, ArgSpec{"url", String},
                                     ArgSpec{"body", OptionalJson},
                                     ArgSpec{"idempotency", OptionalStringOrNull}};

using enum RunMode;

// save_bytes is the only RawBody entry, so dispatch answers it as not found and its input is read
// from headers and body instead.
constexpr std::array kTable{
    CommandSpec{"boot", kNoArgs, Immediate},
    CommandSpec{"library_load", kNoArgs, Immediate},
    CommandSpec{"library_save", kLibrarySaveArgs, Immediate},
    CommandSpec{"library_keep_aside", kNoArgs, Immediate},
    CommandSpec{"open_data_dir", kNoArgs, Immediate},
    CommandSpec{"save_text", kSaveTextArgs, Deferred},
    CommandSpec{"save_bytes", kNoArgs, Deferred, Transport::RawBody},
    CommandSpec{"open_writer", kOpenWriterArgs, Deferred},
    CommandSpec{"read_writer", kPathArgs, Immediate},
    CommandSpec{"write_linked", kWriteLinkedArgs, Immediate},
    CommandSpec{"reveal", kPathArgs, Immediate},
    CommandSpec{"open_url", kOpenUrlArgs, Immediate},
    CommandSpec{"app_ready", kNoArgs, Immediate},
    CommandSpec{"centre_call", kCentreCallArgs, Deferred},
};

}  // namespace

std::span<const CommandSpec> commandTable() {
  return kTable;
}

// A linear scan over the table. The names are unique, so the first match is the only one, and an
// unknown name gives nullptr.
const CommandSpec* findCommand(std::string_view name) {
  for (const CommandSpec& spec : kTable) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace inkharbor
