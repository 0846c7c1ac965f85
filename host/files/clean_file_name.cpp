/*
 * Turns a proposed name into a file-name stem. It decodes to code points, so that filtering and
 * the length cap count characters rather than bytes, then encodes back.
 */
#include "files/clean_file_name.h"

#include "files/unicode_text.h"

namespace inkharbor {
namespace {

bool isRefused(char32_t c) {
  static constexpr std::u32string_view kRefused = U"<>:\"/\\|?*";
  return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || kRefused.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string cleanFileName(std::string_view name) {
  std::u32string cleaned;
  bool pendingSpace = false;
  for (char32_t c : decodeUtf8(name)) {
    if (isRefused(c) || isWhiteSpace(c)) {
      // A space is only remembered once something has been kept, so leading runs vanish and a
      // trailing run never emits its space: "  a<>b  " becomes "a b".
      pendingSpace = !cleaned.empty();
      continue;
    }
    if (pendingSpace) cleaned.push_back(U' ');
    pendingSpace = false;
    cleaned.push_back(c);
  }
  // The cap counts code points, so a multi-byte character is never split.
  if (cleaned.size() > kMaxSuggestedNameLength) cleaned.resize(kMaxSuggestedNameLength);
  return cleaned.empty() ? kFallbackFileName : encodeUtf8(cleaned);
}

}  // namespace inkharbor
