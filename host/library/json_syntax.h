#pragma once

#include <string_view>

namespace inkharbor {

// True when `text` is UTF-8 holding exactly one JSON text as RFC 8259 defines it: any value,
// white space around it allowed. Only the syntax is checked; what the value means is the
// page's business, so escapes naming lone surrogates, numbers beyond any machine range and
// nesting of any depth are all accepted.
bool isJsonText(std::string_view text);

// True when `text` is a JSON text whose value is an object or an array, the only values that
// can hold a library.
bool isJsonContainerText(std::string_view text);

}  // namespace inkharbor
