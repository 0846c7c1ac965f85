/*
 * Builds a SaveBytesRequest from a raw body and its headers. A missing or oversized body is
 * refused before any header or body is read.
 */
#include "commands/save_bytes_request.h"

#include "commands/percent_decode.h"

namespace inkharbor {

std::string readHeaderText(const std::optional<std::string>& raw) {
  if (!raw) return "";
  for (char c : *raw) {
    auto byte = static_cast<unsigned char>(c);
    bool visible = byte >= 0x20 && byte <= 0x7E;
    // Tab is the only control byte allowed. Any other, or any byte above 0x7E, empties the whole
    // value instead of being decoded.
    if (!visible && c != '\t') return "";
  }
  return percentDecode(*raw);
}

Result<SaveBytesRequest> readSaveBytesRequest(std::optional<size_t> bodySize,
                                              const std::function<std::string()>& readBody,
                                              const HeaderLookup& header) {
  if (!bodySize) return fail("expected_bytes");
  if (*bodySize > kMaxSaveBytes) return fail("file_too_large");
  SaveBytesRequest request;
  request.kind = readHeaderText(header("x-kind"));
  request.name = readHeaderText(header("x-name"));
  request.title = readHeaderText(header("x-title"));
  request.label = readHeaderText(header("x-label"));
  // Only the exact decoded text "1" turns reveal on.
  request.reveal = readHeaderText(header("x-reveal")) == "1";
  request.bytes = readBody();
  return request;
}

}  // namespace inkharbor
