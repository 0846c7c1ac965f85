/*
 * Turns a page request path into a decompressed asset. The path is percent-decoded, given a
 * leading slash and refused if any segment is "..". Up to four candidate keys are then looked up
 * in order, and the first one found is brotli-decompressed to its recorded size and typed by the
 * candidate's extension.
 */
#include "startup/asset_service.h"

#include <brotli/decode.h>

#include <array>
#include <utility>

#include "commands/percent_decode.h"

namespace inkharbor {
namespace {

// Checks every '/'-separated segment, including an empty last one: "/a/../b" is refused, while
// "/a..b" passes.
bool leavesRoot(std::string_view path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string contentTypeFor(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".webp", "image/webp"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".txt", "text/plain; charset=utf-8"},
      {".map", "application/json"},
  }};
  // Matching is case-sensitive, so "/logo.PNG" gets application/octet-stream.
  for (const auto& [extension, type] : kTypes) {
    if (endsWith(path, extension)) return std::string(type);
  }
  return "application/octet-stream";
}

Result<std::string> brotliDecompress(std::string_view compressed, size_t size) {
  std::string out(size, '\0');
  size_t decodedSize = size;
  BrotliDecoderResult status = BrotliDecoderDecompress(
      compressed.size(), reinterpret_cast<const uint8_t*>(compressed.data()), &decodedSize,
      reinterpret_cast<uint8_t*>(out.data()));
  // The recorded size is also the buffer's capacity, so longer output fails to decode and shorter
  // output is refused by the size check.
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != size) {
    return fail("a page asset could not be decompressed");
  }
  return out;
}

Result<ServedAsset> serveAsset(std::string_view requestPath, const AssetLookup& lookup,
                               std::string_view csp) {
  std::string path = percentDecode(requestPath);
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  if (leavesRoot(path)) return fail("forbidden path");

  std::string trimmed = path;
  // "/docs/" gives "/docs/", "/docs.html", "/docs/index.html", then "/index.html"; the root "/"
  // keeps its slash, giving "/.html" and "//index.html".
  if (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const std::array<std::string, 4> candidates{path, trimmed + ".html", trimmed + "/index.html",
                                              "/index.html"};
  for (const std::string& candidate : candidates) {
    std::optional<EmbeddedAsset> asset = lookup(candidate);
    if (!asset) continue;
    Result<std::string> body = brotliDecompress(asset->compressed, asset->size);
    // An asset that is found but fails to decompress ends the search instead of falling through to
    // the next candidate.
    if (!body) return fail(body.error());
    ServedAsset served{std::string(asset->path), std::move(body).value(), contentTypeFor(candidate),
                       std::nullopt};
    if (endsWith(candidate, ".html")) served.contentSecurityPolicy = std::string(csp);
    return served;
  }
  return fail("the page has no start document");
}

}  // namespace inkharbor
