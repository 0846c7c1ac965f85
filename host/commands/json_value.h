#pragma once
// JSON as it crosses the bridge. Objects keep their members in the order they were written,
// so whatever the page sends reaches the centre, and whatever the host answers reaches the
// page, in the order it was built.

#include <nlohmann/json.hpp>

namespace inkharbor {

using JsonValue = nlohmann::ordered_json;

}  // namespace inkharbor
