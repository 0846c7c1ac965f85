/*
 * Tests decodeBodyText, which turns response bytes and a Content-Type into UTF-8 text. A
 * byte-order mark wins over any charset label. A label is read even when quoted or in another
 * case, and UTF-16 is chosen by BOM or label. Invalid bytes become U+FFFD, while an unknown label
 * or a header with non-ASCII bytes leaves the bytes read as UTF-8. Separate tests check
 * centreAnswer, which keeps the status and sets the body to the parsed JSON, or to null when the
 * body is empty or not JSON.
 */
#include <gtest/gtest.h>

#include "relay/body_text.h"
#include "relay/centre_request.h"

namespace inkharbor {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  const char* contentType;
  const char* text;
};

class BodyText : public testing::TestWithParam<DecodeCase> {};

TEST_P(BodyText, Decodes) {
  EXPECT_EQ(decodeBodyText(GetParam().bytes, GetParam().contentType), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BodyText,
    testing::Values(
        DecodeCase{"plain", "{\"a\":\"\xC3\xA9\"}", "application/json", "{\"a\":\"\xC3\xA9\"}"},
        DecodeCase{"latin1", "\"\xE9\"", "application/json; charset=ISO-8859-1", "\"\xC3\xA9\""},
        DecodeCase{"quoted", "\"\xE9\"", "text/plain;charset=\"latin1\"", "\"\xC3\xA9\""},
        DecodeCase{"cp1251", "\"\xEF\xF0\"", "application/json; charset=windows-1251",
                   "\"\xD0\xBF\xD1\x80\""},
        DecodeCase{"utf8 bom", "\xEF\xBB\xBF{}", "application/json", "{}"},
        DecodeCase{"bom wins", "\xEF\xBB\xBF\"\xC3\xA9\"", "text/plain; charset=latin1",
                   "\"\xC3\xA9\""},
        DecodeCase{"utf16le bom", std::string("\xFF\xFE{\0}\0", 6), "", "{}"},
        DecodeCase{"utf16be bom", std::string("\xFE\xFF\0{\0}", 6), "", "{}"},
        DecodeCase{"utf16 label", std::string("[\0]\0", 4), "text/json; charset=utf-16le", "[]"},
        DecodeCase{"invalid utf8", "\"a\xFF\"", "", "\"a\xEF\xBF\xBD\""},
        DecodeCase{"unknown label", "\"\xC3\xA9\"", "application/json; charset=klingon",
                   "\"\xC3\xA9\""},
        DecodeCase{"not visible ascii header", "\"\xC3\xA9\"",
                   "application/json; charset=latin1; x=\xC3\xA9", "\"\xC3\xA9\""}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "utf8 bom" becomes
      // "utf8_bom".
      std::string name = info.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(CentreAnswer, BodyIsNullWhenEmptyOrNotJson) {
  // The status is carried in every case; only the body turns null. That happens for the empty 204
  // body, the HTML gateway page and the truncated JSON, while the 404's JSON body is kept.
  EXPECT_EQ(centreAnswer({204, "", ""}),
            nlohmann::ordered_json::parse(R"({"status":204,"body":null})"));
  EXPECT_EQ(centreAnswer({502, "text/html", "<html>Bad gateway</html>"}),
            nlohmann::ordered_json::parse(R"({"status":502,"body":null})"));
  EXPECT_EQ(centreAnswer({200, "application/json", "{\"a\":"}),
            nlohmann::ordered_json::parse(R"({"status":200,"body":null})"));
  EXPECT_EQ(centreAnswer({404, "application/json", "{\"code\":\"x\"}"}),
            nlohmann::ordered_json::parse(R"({"status":404,"body":{"code":"x"}})"));
}

}  // namespace
}  // namespace inkharbor
