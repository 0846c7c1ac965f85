/*
 * Reads a message's JSON text into a JsonValue. It tries simdjson first, then rebuilds the parsed
 * tree recursively, keeping objects and arrays in their order. Texts simdjson rejects go to
 * nlohmann's parser instead.
 */
#include "startup/message_json.h"

#include <simdjson.h>

namespace inkharbor {
namespace {

JsonValue toJsonValue(simdjson::dom::element element) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::ARRAY: {
      simdjson::dom::array items;
      // A container that cannot be read becomes null instead of failing the whole message.
      if (element.get_array().get(items) != simdjson::SUCCESS) return nullptr;
      JsonValue array = JsonValue::array();
      for (simdjson::dom::element item : items) array.push_back(toJsonValue(item));
      return array;
    }
    case Type::OBJECT: {
      simdjson::dom::object members;
      if (element.get_object().get(members) != simdjson::SUCCESS) return nullptr;
      JsonValue object = JsonValue::object();
      for (simdjson::dom::key_value_pair member : members) {
        // Assigning by key means that when a key repeats, its last value is the one kept.
        object[std::string(member.key)] = toJsonValue(member.value);
      }
      return object;
    }
    case Type::INT64:
      return element.get_int64().value_unsafe();
    case Type::UINT64:
      return element.get_uint64().value_unsafe();
    case Type::DOUBLE:
      return element.get_double().value_unsafe();
    case Type::STRING:
      return std::string(element.get_string().value_unsafe());
    case Type::BOOL:
      return element.get_bool().value_unsafe();
    case Type::NULL_VALUE:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

JsonValue readMessageJson(std::string_view text) {
  // The parser keeps its buffers between messages: faulting in fresh ones for every large save
  // would cost more than the reading itself. Messages arrive on the main thread only.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  // The true argument lets simdjson copy the text into a padded buffer of its own, because a
  // string_view carries no padding.
  if (parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS) {
    return toJsonValue(root);
  }
  // With exceptions turned off, text that is not JSON comes back as a discarded value.
  return JsonValue::parse(text, nullptr, false);
}

}  // namespace inkharbor
