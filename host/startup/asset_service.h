#pragma once
// Answers the web view's requests for page files from the embedded table.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commands/result.h"
#include "startup/embedded_assets.h"

namespace inkharbor {

struct ServedAsset {
  std::string path;  // the table key that answered
  std::string body;
  std::string contentType;
  // Set for the HTML document only.
  std::optional<std::string> contentSecurityPolicy;
};

using AssetLookup = std::function<std::optional<EmbeddedAsset>(std::string_view)>;

// Refuses paths with ".." segments; otherwise tries the path, the path with ".html", the path
// followed by "/index.html", then "/index.html" itself.
Result<ServedAsset> serveAsset(std::string_view requestPath, const AssetLookup& lookup,
                               std::string_view csp);

std::string contentTypeFor(std::string_view path);

Result<std::string> brotliDecompress(std::string_view compressed, size_t size);

}  // namespace inkharbor
