#pragma once
// The page's files, compiled into the executable by the build (brotli-compressed, found through
// a perfect hash of their absolute paths), and the scripts the host injects into every load.

#include <cstddef>
#include <optional>
#include <string_view>

namespace inkharbor {

struct EmbeddedAsset {
  std::string_view path;
  std::string_view compressed;
  size_t size;  // decompressed
};

std::optional<EmbeddedAsset> findEmbeddedAsset(std::string_view path);

// The Content Security Policy of the HTML document, with the hashes of its inline scripts and
// of the injected scripts filled in at build time.
std::string_view contentSecurityPolicy();

struct InjectedScripts {
  std::string_view bridgeMain;
  std::string_view bridgeIsolated;
  std::string_view dragRegion;
  std::string_view externalLinks;
};
const InjectedScripts& injectedScripts();

}  // namespace inkharbor
