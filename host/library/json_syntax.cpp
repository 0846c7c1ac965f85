#include "library/json_syntax.h"

#include <simdjson.h>

namespace inkharbor {
namespace {

// simdjson refuses documents nested deeper than its limit, and its default of 1024 levels would
// refuse well-formed JSON. A deeper limit costs only a few bytes of parse state per level.
constexpr size_t kMaxNesting = 16 * 1024;

}  // namespace

bool isJsonText(std::string_view text) {
  // The parser keeps its buffers between calls: every autosave checks a text of about the
  // same size, and faulting in fresh parse state for a large library each time would cost
  // more than the check itself. Its memory follows the largest text checked so far.
  thread_local simdjson::dom::parser parser;
  thread_local bool prepared =
      parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, kMaxNesting) == simdjson::SUCCESS;
  if (!prepared) return false;
  simdjson::dom::element root;
  return parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS;
}

}  // namespace inkharbor
