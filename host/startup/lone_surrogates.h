#pragma once
// The page writes its messages with JSON.stringify, which writes a lone surrogate inside a
// string (half of an emoji cut by a slice, say) as the escape "\ud83d". That is valid JSON but
// names no character, so it has no UTF-8 form and the host's JSON reader refuses it.

#include <string>
#include <string_view>

namespace inkharbor {

// `json` with every escape of a lone surrogate inside a string replaced by "\ufffd", the
// replacement character; escaped surrogate pairs and everything else are copied unchanged.
std::string replaceLoneSurrogateEscapes(std::string_view json);

}  // namespace inkharbor
