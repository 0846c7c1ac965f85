/*
 * Tests browserUrl, which accepts only https addresses and returns them in normalized form. It
 * lowercases the scheme and host, drops the default port, resolves dot segments, percent-encodes
 * spaces and trims surrounding blanks. Anything else is refused with "bad_url". Also tests
 * instanceApplicationId, which must give a valid GApplication id for each data directory. The id
 * is the same for any spelling of one directory, including relative paths and ones with "..", and
 * differs between directories.
 */
#include <gio/gio.h>
#include <gtest/gtest.h>

#include "datadir/instance_id.h"
#include "files/browser_url.h"
#include "temp_dir.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;

struct UrlCase {
  const char* url;
  const char* opened;  // null when refused with "bad_url"
};

class BrowserUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(BrowserUrlTest, OpensOnlyHttpsInNormalizedForm) {
  Result<std::string> address = browserUrl(GetParam().url);
  if (GetParam().opened) {
    ASSERT_TRUE(address) << address.error();
    EXPECT_EQ(address.value(), GetParam().opened);
  } else {
    // The streamed value only prints when a URL that should have been refused was accepted, so
    // value() is there to read.
    ASSERT_FALSE(address) << address.value();
    EXPECT_EQ(address.error(), "bad_url");
  }
}

// Plain http is refused in either case, as are scheme-relative "//example.com/", a space inside
// the host, and empty input.
INSTANTIATE_TEST_SUITE_P(
    Addresses, BrowserUrlTest,
    testing::Values(UrlCase{"HTTPS://EXAMPLE.COM", "https://example.com/"},
                    UrlCase{"https://inkharbor.uz/help?q=a b#top",
                            "https://inkharbor.uz/help?q=a%20b#top"},
                    UrlCase{"  https://example.com/a/../b  ", "https://example.com/b"},
                    UrlCase{"https://example.com:443/", "https://example.com/"},
                    UrlCase{"http://example.com/", nullptr}, UrlCase{"HTTP://EXAMPLE.COM", nullptr},
                    UrlCase{"mailto:someone@example.com", nullptr},
                    UrlCase{"javascript:alert(1)", nullptr}, UrlCase{"file:///etc/passwd", nullptr},
                    UrlCase{"//example.com/", nullptr}, UrlCase{"https://exa mple.com/", nullptr},
                    UrlCase{"", nullptr}));

TEST(InstanceApplicationId, IsOneValidIdentifierPerDirectory) {
  testing_support::TempDir dir;
  fs::create_directories(dir / "a");
  fs::create_directories(dir / "b");
  std::string a = instanceApplicationId(dir / "a");
  EXPECT_TRUE(g_application_id_is_valid(a.c_str())) << a;
  EXPECT_TRUE(a.starts_with("uz.inkharbor.writer.")) << a;
  EXPECT_NE(a, instanceApplicationId(dir / "b"));
  // "b/../a" and the relative "a" below must give the same id as dir/a, so the path is resolved
  // before the id is formed.
  EXPECT_EQ(a, instanceApplicationId(dir / "b" / ".." / "a"));

  fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  std::string relative = instanceApplicationId("a");
  fs::current_path(previous);
  EXPECT_EQ(a, relative);
}

}  // namespace
}  // namespace inkharbor
