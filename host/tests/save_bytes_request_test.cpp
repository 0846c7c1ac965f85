/*
 * Tests readSaveBytesRequest, which builds a save request from a body size, a body reader that is
 * called only when needed, and a header lookup. It also tests readHeaderText, which reads one
 * header value. The size is checked first, so a body that is too large or absent is refused before
 * any header or body is read. Header values are percent-decoded, and a missing header reads as
 * empty.
 */
#include "commands/save_bytes_request.h"

#include <gtest/gtest.h>

#include <map>

namespace inkharbor {
namespace {

// Wraps a fixed map as a HeaderLookup. The optional counter is incremented on every lookup, so a
// test can prove that none happened.
HeaderLookup headersOf(std::map<std::string, std::string> headers, int* reads = nullptr) {
  return [headers, reads](std::string_view name) -> std::optional<std::string> {
    if (reads) ++*reads;
    auto found = headers.find(std::string(name));
    if (found == headers.end()) return std::nullopt;
    return found->second;
  };
}

// kMaxSaveBytes itself is accepted and one byte more is refused; the accepted size pins the limit
// at 26,214,400 bytes (25 MiB).
TEST(SaveBytesRequest, SizeBoundaryIsCheckedBeforeHeadersAndBody) {
  int headerReads = 0;
  bool bodyRead = false;
  auto body = [&] {
    bodyRead = true;
    return std::string();
  };
  Result<SaveBytesRequest> tooLarge =
      readSaveBytesRequest(kMaxSaveBytes + 1, body, headersOf({{"x-kind", "pdf"}}, &headerReads));
  ASSERT_FALSE(tooLarge.ok());
  EXPECT_EQ(tooLarge.error(), "file_too_large");
  EXPECT_EQ(headerReads, 0);
  EXPECT_FALSE(bodyRead);

  std::string exact(kMaxSaveBytes, 'x');
  Result<SaveBytesRequest> accepted = readSaveBytesRequest(
      exact.size(), [&] { return exact; }, headersOf({{"x-kind", "pdf"}}));
  ASSERT_TRUE(accepted.ok());
  EXPECT_EQ(accepted.value().bytes.size(), 26'214'400u);
  EXPECT_EQ(accepted.value().kind, "pdf");
}

// A missing size (std::nullopt) means there is no body at all, refused as expected_bytes.
TEST(SaveBytesRequest, NoBodyIsExpectedBytes) {
  Result<SaveBytesRequest> refused = readSaveBytesRequest(
      std::nullopt, [] { return std::string(); }, headersOf({}));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "expected_bytes");
}

TEST(SaveBytesRequest, ReadsHeaders) {
  Result<SaveBytesRequest> request = readSaveBytesRequest(
      3, [] { return std::string("abc"); },
      headersOf({{"x-kind", "txt"},
                 {"x-title", "%E2%80%9CMy%E2%80%9D%20essay"},
                 {"x-label", "Text%20file"},
                 {"x-reveal", "1"}}));
  ASSERT_TRUE(request.ok());
  EXPECT_EQ(request.value().name, "");  // missing header
  EXPECT_EQ(request.value().title, "\u201CMy\u201D essay");
  EXPECT_EQ(request.value().label, "Text file");
  EXPECT_TRUE(request.value().reveal);
  EXPECT_EQ(request.value().bytes, "abc");
}

struct RevealCase {
  std::optional<std::string> header;
  bool reveal;
};

class RevealTest : public testing::TestWithParam<RevealCase> {};

// Only a value that decodes to exactly "1" reveals, so %31 counts while 01 and true do not.
TEST_P(RevealTest, OnlyTheSingleCharacterOneReveals) {
  std::map<std::string, std::string> headers;
  if (GetParam().header) headers["x-reveal"] = *GetParam().header;
  auto request = readSaveBytesRequest(
      0, [] { return std::string(); }, headersOf(headers));
  ASSERT_TRUE(request.ok());
  EXPECT_EQ(request.value().reveal, GetParam().reveal);
}

INSTANTIATE_TEST_SUITE_P(Table, RevealTest,
                         testing::Values(RevealCase{"1", true}, RevealCase{"%31", true},
                                         RevealCase{"01", false}, RevealCase{"true", false},
                                         RevealCase{"0", false}, RevealCase{std::nullopt, false}));

// A tab counts as visible. A UTF-8 multibyte character or a newline empties the whole value, and a
// missing header also reads as empty.
TEST(ReadHeaderText, NonVisibleBytesMakeTheValueEmpty) {
  EXPECT_EQ(readHeaderText(std::string("a\tb")), "a\tb");
  EXPECT_EQ(readHeaderText(std::string("caf\xC3\xA9")), "");
  EXPECT_EQ(readHeaderText(std::string("a\nb")), "");
  EXPECT_EQ(readHeaderText(std::nullopt), "");
}

}  // namespace
}  // namespace inkharbor
