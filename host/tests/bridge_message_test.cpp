/*
 * Tests parseBridgeMessage, which reads the page's JSON text into a kind, a name and an args
 * object. The args keep their member order at every depth. UTF-16 escapes that do not form a pair
 * become U+FFFD, in string values and member names alike. Integers too large for 64 bits still
 * arrive as floating-point numbers. Any text that is not a full command message fails with the
 * single error "malformed message".
 */
#include "startup/bridge_message.h"

#include <gtest/gtest.h>

namespace inkharbor {
namespace {

// A parse failure is recorded without stopping the test; an empty BridgeMessage is returned so the
// caller can continue.
BridgeMessage parsed(const std::string& text) {
  Result<BridgeMessage> message = parseBridgeMessage(text);
  EXPECT_TRUE(message) << text;
  return message ? std::move(message).value() : BridgeMessage{};
}

TEST(BridgeMessage, ArgumentsKeepTheirMemberOrderAtEveryDepth) {
  const std::string args = R"({"zeta":1,"alpha":{"y":true,"b":[{"n":1,"a":2}]},"mid":"x"})";
  BridgeMessage message = parsed(R"({"kind":"command","name":"centre_call","args":)" + args + "}");
  EXPECT_EQ(message.kind, BridgeMessage::Kind::Command);
  EXPECT_EQ(message.name, "centre_call");
  // The dump is compared with the exact input text, so any reordering of members, such as sorting
  // keys, would fail the test.
  EXPECT_EQ(message.args.dump(), args);
}

struct TextCase {
  const char* label;
  const char* json;      // a JSON string as the page's JSON.stringify writes it
  const char* expected;  // the UTF-8 text the command receives
};

class StringArgumentTest : public testing::TestWithParam<TextCase> {};

TEST_P(StringArgumentTest, ReachesTheCommandAsWellFormedText) {
  BridgeMessage message = parsed(std::string(R"({"kind":"command","name":"save_text","args":{)") +
                                 R"("text":)" + GetParam().json + "}}");
  EXPECT_EQ(message.args.at("text"), GetParam().expected);
}

// A valid pair joins into one four-byte character, and each unpaired half becomes EF BF BD. In
// "HighBeforeAPair", only the first high surrogate is orphaned, so the next two still pair. An
// escaped backslash makes the following "ud83d" plain text rather than an escape.
INSTANTIATE_TEST_SUITE_P(
    Surrogates, StringArgumentTest,
    testing::Values(
        TextCase{"Pair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        TextCase{"LoneHigh", R"("Essay \ud83d")", "Essay \xEF\xBF\xBD"},
        TextCase{"LoneLow", R"("a\uDC00b")",
                 "a\xEF\xBF\xBD"
                 "b"},
        TextCase{"HighBeforeAPair", R"("\ud83d\ud83d\ude00")", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        TextCase{"HighBeforeAnotherEscape", R"("\ud83d\u0041")",
                 "\xEF\xBF\xBD"
                 "A"},
        TextCase{"EscapedBackslashIsNotAnEscape", R"("\\ud83d \ud83d")", "\\ud83d \xEF\xBF\xBD"},
        TextCase{"EscapedQuoteKeepsTheStringOpen", R"("\"\udfff")", "\"\xEF\xBF\xBD"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.label; });

TEST(BridgeMessage, ALoneSurrogateInAMemberNameIsReplacedToo) {
  BridgeMessage message =
      parsed(R"({"kind":"command","name":"centre_call","args":{"body":{"\ud800":1}}})");
  EXPECT_EQ(message.args.at("body").begin().key(), "\xEF\xBF\xBD");
}

TEST(BridgeMessage, NumbersBeyondSixtyFourBitsStillArrive) {
  BridgeMessage message = parsed(
      R"({"kind":"command","name":"centre_call","args":{"body":{"n":100000000000000000000}}})");
  // 1e20 exceeds the 64-bit integer range (about 1.8e19), so it can only arrive as a double.
  EXPECT_DOUBLE_EQ(message.args.at("body").at("n").get<double>(), 1e20);
}

TEST(BridgeMessage, TextThatIsNotAMessageFails) {
  // Empty text, an array, a missing name, an unknown kind and truncated JSON all fail with the
  // same error.
  for (const char* text : {"", "[]", R"({"kind":"command"})", R"({"kind":"other","name":"x"})",
                           R"({"kind":"command","name":"boot")"}) {
    Result<BridgeMessage> message = parseBridgeMessage(text);
    ASSERT_FALSE(message) << text;
    EXPECT_EQ(message.error(), "malformed message");
  }
}

}  // namespace
}  // namespace inkharbor
