/*
 * Checks percentDecode against a table of inputs and expected outputs, one gtest instance per row.
 * The rows show that escapes decode with either case of hex digit, a % without two hex digits
 * after it stays as it is, decoding runs only once (so %252F yields %2F), and bytes that are not
 * valid UTF-8 come out as U+FFFD.
 */
#include "commands/percent_decode.h"

#include <gtest/gtest.h>

namespace inkharbor {
namespace {

struct DecodeCase {
  std::string input;
  std::string expected;
};

class PercentDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(PercentDecodeTest, Decodes) {
  EXPECT_EQ(percentDecode(GetParam().input), GetParam().expected);
}

// In the last rows, %C0%AF is an overlong form and %ED%A0%80 a surrogate, so each of their bytes
// gets its own U+FFFD, while the cut-short %C3 and %E2%80 each give just one.
INSTANTIATE_TEST_SUITE_P(
    Table, PercentDecodeTest,
    testing::Values(DecodeCase{"plain", "plain"}, DecodeCase{"My%20essay", "My essay"},
                    // Curly quotes as encodeURIComponent writes them.
                    DecodeCase{"%E2%80%9CTitle%E2%80%9D", "\u201CTitle\u201D"},
                    DecodeCase{"%e2%80%9ctitle%e2%80%9d", "\u201Ctitle\u201D"},
                    DecodeCase{"100%", "100%"}, DecodeCase{"100%2", "100%2"},
                    DecodeCase{"%zz%41", "%zzA"}, DecodeCase{"%%41", "%A"},
                    DecodeCase{"%252F", "%2F"},
                    // An invalid sequence becomes one replacement character each.
                    DecodeCase{"a%FFb", "a\uFFFDb"}, DecodeCase{"%C3", "\uFFFD"},
                    DecodeCase{"%E2%80", "\uFFFD"}, DecodeCase{"%C0%AF", "\uFFFD\uFFFD"},
                    DecodeCase{"%ED%A0%80", "\uFFFD\uFFFD\uFFFD"}));

}  // namespace
}  // namespace inkharbor
