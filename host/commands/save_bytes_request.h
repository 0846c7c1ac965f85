#pragma once
// Reads the raw-body call `save_bytes`: the bytes to write arrive as the request body and the
// other arguments as `x-*` headers.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor {

inline constexpr size_t kMaxSaveBytes = 26'214'400;  // 25 MiB

struct SaveBytesRequest {
  std::string kind;
  std::string name;
  std::string title;
  std::string label;
  bool reveal = false;
  std::string bytes;
};

// Looks a request header up by name; nullopt when the header is missing.
using HeaderLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The value of one `x-*` header: missing, or holding anything but visible ASCII and tab,
// counts as empty; otherwise it is percent-decoded.
std::string readHeaderText(const std::optional<std::string>& raw);

// Checks in order: the body is raw bytes ("expected_bytes"), it is at most 25 MiB
// ("file_too_large"); only then are the headers read. `bodySize` is consulted before the
// body itself is copied, so an oversized body is refused without reading it.
Result<SaveBytesRequest> readSaveBytesRequest(std::optional<size_t> bodySize,
                                              const std::function<std::string()>& readBody,
                                              const HeaderLookup& header);

}  // namespace inkharbor
