#pragma once
// Reads the JSON text of a message from the page into a value that keeps member order.

#include <string_view>

#include "commands/json_value.h"

namespace inkharbor {

// The value of `text`, or a discarded value (`is_discarded()`) when it is not JSON.
//
// A library save carries the whole library, up to 25 MiB, as one string, so the text is read
// with simdjson, which takes milliseconds for that; nlohmann's own reader, which takes about a
// second, reads only the texts simdjson refuses although they are JSON: numbers beyond 64 bits
// or beyond the double range, nesting deeper than its limit, and lone surrogate escapes.
JsonValue readMessageJson(std::string_view text);

}  // namespace inkharbor
