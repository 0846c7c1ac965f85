#pragma once
// Manuscript files (".writer") read and written by path. The host checks only the path and
// the size; whether the content is a manuscript is for the page to decide.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor {

inline constexpr size_t kMaxManuscriptBytes = 26'214'400;  // 25 MiB

// `{"path": path, "text": content}`. Refuses "not_a_manuscript" by the path rule and
// "file_too_large" by the size on disk, both before reading a byte.
Result<nlohmann::ordered_json> readManuscript(const std::string& path);

// Writes the text in place (created if missing, truncated if present).
Result<Done> writeLinkedManuscript(const std::string& path, std::string_view text);

}  // namespace inkharbor
