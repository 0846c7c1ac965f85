/*
 * Checks how serveAsset turns a request path into a stored asset. Requests go through an
 * AssetLookup callback, so the tests can swap in a small fake table or the real embedded one. The
 * table test walks each fallback in turn: the exact file, "/" and folder paths to their
 * index.html, extensionless names to a .html file, and unknown routes to /index.html. It also
 * checks that any path with a dot segment is refused, even when the dots are percent-encoded, and
 * that only HTML answers carry the policy. Two further tests check the real embedded table and
 * count the sha256 sources in its Content-Security-Policy.
 */
#include "startup/asset_service.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <map>

#include "startup/embedded_assets.h"

namespace inkharbor {
namespace {

std::string compress(const std::string& text) {
  // The buffer is sized to the encoder's worst case plus slack. `size` goes in as the buffer's
  // capacity and comes back as the number of bytes the encoder wrote.
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 16, '\0');
  size_t size = out.size();
  BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                        text.size(), reinterpret_cast<const uint8_t*>(text.data()), &size,
                        reinterpret_cast<uint8_t*>(out.data()));
  // Trims the buffer to the bytes the encoder actually wrote, so the result holds only the
  // compressed stream.
  out.resize(size);
  return out;
}

// A small table standing in for the built page, so the fallbacks can be seen one by one.
class FakeAssets {
 public:
  // Each path is stored twice: the plain text the bodies are compared against, and the Brotli form
  // the lookup hands out. serveAsset therefore has to decompress, and the asset's third member
  // carries the uncompressed length.
  FakeAssets() {
    for (const char* path : {"/index.html", "/about.html", "/guide/index.html", "/assets/app.js",
                             "/assets/face.woff2"}) {
      texts_[path] = std::string("content of ") + path;
      compressed_[path] = compress(texts_[path]);
    }
  }
  AssetLookup lookup() const {
    // The lambda captures `this`, so the lookup must not outlive the FakeAssets that made it.
    return [this](std::string_view path) -> std::optional<EmbeddedAsset> {
      auto found = compressed_.find(std::string(path));
      if (found == compressed_.end()) return std::nullopt;
      return EmbeddedAsset{found->first, found->second, texts_.at(found->first).size()};
    };
  }

 private:
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> compressed_;
};

struct ServeCase {
  const char* request;
  const char* servedFrom;  // empty when refused
  const char* contentType;
};

class ServeAssetTest : public testing::TestWithParam<ServeCase> {};

TEST_P(ServeAssetTest, FindsTheFileOrFallsBack) {
  FakeAssets assets;
  Result<ServedAsset> served = serveAsset(GetParam().request, assets.lookup(), "CSP");
  // An empty `servedFrom` marks a refusal, so only the failure is checked.
  if (std::string(GetParam().servedFrom).empty()) {
    EXPECT_FALSE(served.ok());
    return;
  }
  ASSERT_TRUE(served.ok()) << served.error();
  EXPECT_EQ(served.value().path, GetParam().servedFrom);
  EXPECT_EQ(served.value().body, std::string("content of ") + GetParam().servedFrom);
  EXPECT_EQ(served.value().contentType, GetParam().contentType);
  bool isHtml = served.value().contentType.starts_with("text/html");
  EXPECT_EQ(served.value().contentSecurityPolicy.has_value(), isHtml);
}

// "/drafts/42" has no file of its own, so it falls back to /index.html. "%2e%2e" is a
// percent-encoded "..", and it must be refused like the plain form.
INSTANTIATE_TEST_SUITE_P(
    Table, ServeAssetTest,
    testing::Values(ServeCase{"/index.html", "/index.html", "text/html; charset=utf-8"},
                    ServeCase{"/", "/index.html", "text/html; charset=utf-8"},
                    ServeCase{"/about", "/about.html", "text/html; charset=utf-8"},
                    ServeCase{"/guide", "/guide/index.html", "text/html; charset=utf-8"},
                    ServeCase{"/guide/", "/guide/index.html", "text/html; charset=utf-8"},
                    ServeCase{"/drafts/42", "/index.html", "text/html; charset=utf-8"},
                    ServeCase{"/assets/app.js", "/assets/app.js", "text/javascript"},
                    ServeCase{"/assets/face.woff2", "/assets/face.woff2", "font/woff2"},
                    ServeCase{"/assets/../index.html", "", ""}, ServeCase{"/..", "", ""},
                    ServeCase{"/assets/%2e%2e/index.html", "", ""}));

TEST(EmbeddedAssets, TheBuiltPageIsInTheTable) {
  Result<ServedAsset> page = serveAsset("/index.html", findEmbeddedAsset, contentSecurityPolicy());
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_NE(page.value().body.find("<div id=\"root\">"), std::string::npos);
  EXPECT_TRUE(findEmbeddedAsset("/favicon.svg").has_value());
  EXPECT_FALSE(findEmbeddedAsset("/missing.js").has_value());
  EXPECT_FALSE(findEmbeddedAsset("/index.htm").has_value());
}

TEST(EmbeddedAssets, PolicyListsOneHashPerInlineAndInjectedScript) {
  std::string_view csp = contentSecurityPolicy();
  size_t hashes = 0;
  // Each search restarts one character past the last match and counts every "'sha256-" prefix; six
  // are expected in all.
  for (size_t at = csp.find("'sha256-"); at != std::string_view::npos;
       at = csp.find("'sha256-", at + 1)) {
    ++hashes;
  }
  EXPECT_EQ(hashes, 2u + 4u);
  EXPECT_NE(csp.find("object-src 'none'"), std::string_view::npos);
  EXPECT_NE(csp.find("connect-src 'self';"), std::string_view::npos);
}

}  // namespace
}  // namespace inkharbor
