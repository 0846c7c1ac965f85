/*
 * Table-driven checks of parseUrl. Each Parsed row gives an input with its expected href, host,
 * port and path, and UrlRejects lists inputs that must fail. The withHost tests check that a
 * replaced host keeps the port, path, query and fragment, and that hosts which do not parse are
 * refused.
 */
#include <gtest/gtest.h>

#include "url/url.h"

namespace inkharbor {
namespace {

struct Parsed {
  const char* input;
  const char* href;
  const char* host;
  int port;  // -1 when absent or the default
  const char* path;
};

class UrlParses : public testing::TestWithParam<Parsed> {};

TEST_P(UrlParses, IntoItsParts) {
  const Parsed& expected = GetParam();
  Result<Url> url = parseUrl(expected.input);
  ASSERT_TRUE(url) << url.error();
  EXPECT_EQ(url.value().href(), expected.href);
  EXPECT_EQ(url.value().host(), expected.host);
  // An absent port is mapped to -1 so it can be compared with the table's int column.
  EXPECT_EQ(url.value().port() ? *url.value().port() : -1, expected.port);
  EXPECT_EQ(url.value().path(), expected.path);
}

// The rows cover default ports dropped (443 for https, 0080 for http), IPv6 compression, and IPv4
// in hex, octal and single-number forms. They also cover percent-decoded and IDNA domains, dot
// segments and backslashes in special URLs, and an apostrophe escaped only in a special query. The
// last rows cover file drive letters, localhost, and a non-special path starting "//" that keeps
// its "/." marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlParses,
    testing::Values(
        Parsed{"HTTP://LocalHost:8000/api/v1/public/apps/x",
               "http://localhost:8000/api/v1/public/apps/x", "localhost", 8000,
               "/api/v1/public/apps/x"},
        Parsed{"https://Example.COM:443", "https://example.com/", "example.com", -1, "/"},
        Parsed{"http://[0:0:0:0:0:0:0:1]:80/", "http://[::1]/", "[::1]", -1, "/"},
        Parsed{"http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/", "[1:0:0:2::3]", -1, "/"},
        Parsed{"http://[::ffff:1.2.3.4]/", "http://[::ffff:102:304]/", "[::ffff:102:304]", -1, "/"},
        Parsed{"http://0x7f.1/", "http://127.0.0.1/", "127.0.0.1", -1, "/"},
        Parsed{"http://017700000001/", "http://127.0.0.1/", "127.0.0.1", -1, "/"},
        Parsed{"http://2130706433./", "http://127.0.0.1/", "127.0.0.1", -1, "/"},
        Parsed{"http://ex%41mple.com/", "http://example.com/", "example.com", -1, "/"},
        Parsed{"https://münchen.de/", "https://xn--mnchen-3ya.de/", "xn--mnchen-3ya.de", -1, "/"},
        Parsed{"https://faß.de/", "https://xn--fa-hia.de/", "xn--fa-hia.de", -1, "/"},
        Parsed{"https://ｅｘａｍｐｌｅ．ｃｏｍ/", "https://example.com/", "example.com", -1, "/"},
        Parsed{"http://h/a/./b/../c/%2e%2E/d", "http://h/a/d", "h", -1, "/a/d"},
        Parsed{"http://h\\a\\b?x y#z w", "http://h/a/b?x%20y#z%20w", "h", -1, "/a/b"},
        Parsed{"http://h/{x}?'#`", "http://h/%7Bx%7D?%27#%60", "h", -1, "/%7Bx%7D"},
        Parsed{"foo://h/a?'", "foo://h/a?'", "h", -1, "/a"},
        Parsed{"http://u:p@h:0080/", "http://u:p@h/", "h", -1, "/"},
        Parsed{"http://a@b@h/", "http://a%40b@h/", "h", -1, "/"},
        Parsed{"mailto:someone@example.com", "mailto:someone@example.com", "", -1,
               "someone@example.com"},
        Parsed{"file:///C|/x/../..", "file:///C:/", "", -1, "/C:/"},
        Parsed{"file://localhost/etc", "file:///etc", "", -1, "/etc"},
        Parsed{"  http://h/\t\n ", "http://h/", "h", -1, "/"},
        Parsed{"web+demo:/.//not-a-host/", "web+demo:/.//not-a-host/", "", -1, "//not-a-host/"}));

class UrlRejects : public testing::TestWithParam<const char*> {};

TEST_P(UrlRejects, Input) {
  EXPECT_FALSE(parseUrl(GetParam()));
}

// Rejections include a port above 65535, IPv4 parts out of range or too many, a doubled "::" and
// an unclosed bracket. They also include bytes forbidden once percent-decoded ("%25", "%00"), an
// empty host after credentials, and a space in an opaque host.
INSTANTIATE_TEST_SUITE_P(Cases, UrlRejects,
                         testing::Values("", "not a url", "/relative/path", "1http://h/", "http://",
                                         "http://h:65536/", "http://h:8a/", "http://1.2.3.256/",
                                         "http://0x100000000/", "http://1.2.3.4.5/",
                                         "http://[1::2::3]/", "http://[::1/", "http://a b/",
                                         "http://a%25b/", "http://a<b/", "http://u@/",
                                         "http://a%00b/", "http://\xff/", "foo://a b/"));

TEST(UrlWithHost, ReplacesTheHostAndKeepsTheRest) {
  Result<Url> url = parseUrl("http://localhost:8000/public/apps/x?y#z");
  ASSERT_TRUE(url);
  Result<Url> moved = url.value().withHost("127.0.0.1");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved.value().href(), "http://127.0.0.1:8000/public/apps/x?y#z");
}

TEST(UrlWithHost, RefusesHostsThatDoNotParse) {
  Result<Url> url = parseUrl("http://localhost/");
  ASSERT_TRUE(url);
  // An empty host is refused because http is a special scheme.
  EXPECT_FALSE(url.value().withHost(""));
  EXPECT_FALSE(url.value().withHost("a b"));
  // A URL with an opaque path, such as mailto, cannot take a host at all.
  EXPECT_FALSE(parseUrl("mailto:x").value().withHost("h"));
}

}  // namespace
}  // namespace inkharbor
