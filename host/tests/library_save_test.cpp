/*
 * Checks how the library store's save accepts or refuses a text and what it leaves on disk. Each
 * parameterised case runs against its own fresh LibraryFixture: an accepted text must be written
 * byte for byte, and a refused one must leave the earlier file in place with no backup. The checks
 * come in a fixed order: size first, then JSON syntax, then the data directory. Other tests cover
 * owner-only permissions, the once-a-day backup of the replaced content, other processes'
 * temporary files, and pruning of the backup folder down to seven entries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <functional>

#include "library/daily_backup.h"
#include "library_test_support.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::LibraryFixture;
using testing_support::readText;
using testing_support::writeText;

// Keeps only the permission bits, set-id and sticky included, and drops the file-type bits of
// st_mode so that a result like 0600 compares directly. It uses EXPECT rather than ASSERT because
// gtest's fatal assertions only work in functions returning void. A failed stat leaves info
// zeroed, so the function then returns 0.
mode_t permissionBits(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Builds a JSON string exactly bytes long, both quotes included: jsonStringOfSize(5) is a quote,
// three a's and a quote. bytes must be at least 2.
std::string jsonStringOfSize(size_t bytes) {
  return "\"" + std::string(bytes - 2, 'a') + "\"";
}

// The contents are made when a case runs, not when the cases are listed: the three cases at
// the size limit would otherwise put 75 MB (and their copies) into every test process.
struct ContentsCase {
  const char* label;
  // Called once inside the test body, so each large text exists only while its own case runs.
  std::function<std::string()> contents;
  const char* error;  // empty when the save succeeds
};

// The lambda keeps only the pointer. That is enough because every argument is a string literal,
// and literals last for the whole program.
std::function<std::string()> text(const char* contents) {
  return [contents] { return std::string(contents); };
}

class SaveContentsTest : public testing::TestWithParam<ContentsCase> {};

// The first save, on the fixture's starting day, creates the library with no backup. The day then
// moves on, so a second save that got as far as writing would also make a backup. A missing
// backups folder therefore shows that a refusal came before anything was written.
TEST_P(SaveContentsTest, AcceptsOrRefusesBeforeWriting) {
  LibraryFixture fixture;
  ASSERT_TRUE(fixture.store().save("{\"before\":1}"));
  fixture.setDay(2025, 3, 15);
  const std::string contents = GetParam().contents();
  Result<Done> saved = fixture.store().save(contents);
  // An empty error string means the case expects success; any other value is the exact error text
  // the save must return.
  if (std::string_view(GetParam().error).empty()) {
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(readText(fixture.library()), contents);
  } else {
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), GetParam().error);
    EXPECT_EQ(readText(fixture.library()), "{\"before\":1}");
    EXPECT_FALSE(fs::exists(fixture.backups())) << "a refused save made a backup";
  }
}

// Wraps inner in depth copies of open and close, so nested(2, "[", "", "]") gives [[]]. With the
// object-and-array opener of HundredThousandLevels each step adds two levels, making that case
// 200,000 containers deep.
std::string nested(size_t depth, std::string_view open, std::string_view inner,
                   std::string_view close) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

// The labels become test names, so each must be unique in its suite and hold only letters, digits
// and underscores, as gtest requires.
std::string caseName(const testing::TestParamInfo<ContentsCase>& info) {
  return info.param.label;
}

// A text of exactly kMaxLibraryBytes is accepted and one byte more is refused. The last case is
// both over the limit and not JSON, and its library_too_large answer shows that size is checked
// first.
INSTANTIATE_TEST_SUITE_P(
    Limits, SaveContentsTest,
    testing::Values(
        ContentsCase{"ExactlyTheLimit", [] { return jsonStringOfSize(kMaxLibraryBytes); }, ""},
        ContentsCase{"OneByteOver", [] { return jsonStringOfSize(kMaxLibraryBytes + 1); },
                     "library_too_large"},
        ContentsCase{"SizeIsTestedBeforeSyntax",
                     [] { return std::string(kMaxLibraryBytes + 1, '{'); }, "library_too_large"}),
    caseName);

// Every JSON text is accepted, however unusual: a library made elsewhere, or by a page that
// stored a title cut in the middle of an emoji, must never stop the saves that follow.
INSTANTIATE_TEST_SUITE_P(
    UnusualJson, SaveContentsTest,
    testing::Values(
        ContentsCase{"NullWithSpaces", text("  null \n"), ""},
        ContentsCase{"EmptyArray", text("[]"), ""}, ContentsCase{"BareNumber", text("-1.5e3"), ""},
        ContentsCase{"BareString", text("\"text\""), ""},
        ContentsCase{"LoneHighSurrogate", text(R"({"title":"Essay \ud83d"})"), ""},
        ContentsCase{"LoneLowSurrogate", text(R"(["\udc00x"])"), ""},
        ContentsCase{"SurrogatesInReverseOrder", text(R"("\uDE00\uD83D")"), ""},
        ContentsCase{"EscapedNul", text(R"("a\u0000b")"), ""},
        ContentsCase{"EverySimpleEscape", text(R"("\"\\\/\b\f\n\r\t")"), ""},
        ContentsCase{"NumberBeyondDouble", text("[1e400,-1E+400]"), ""},
        ContentsCase{"IntegerBeyond64Bits", text(R"({"n":100000000000000000000})"), ""},
        ContentsCase{"NumberBelowTheSmallestDouble", text("[4.9e-325,1e-400]"), ""},
        ContentsCase{"ThousandDigitFraction", [] { return "[0." + std::string(1000, '7') + "]"; },
                     ""},
        ContentsCase{"NegativeZeroAndExponentForms", text("[-0,0e0,-0.0E-0,1E+2,2e-2]"), ""},
        ContentsCase{"DuplicateMemberNames", text(R"({"a":1,"a":2})"), ""},
        ContentsCase{"EveryWhitespace", text("\t\n\r [ 1 ,\n2 ] \r\n"), ""},
        ContentsCase{"NonAsciiTextAndNames",
                     text("{\"\xD0\xB7\xD0\xB0\xD0\xB3\":\"o\xE2\x80\x98zbek \xF0\x9F\x98\x80\"}"),
                     ""},
        ContentsCase{"RawDeleteAndLineSeparator", text("\"\x7F\xE2\x80\xA8\""), ""},
        ContentsCase{"DeepNesting", [] { return nested(5000, "[", "", "]"); }, ""},
        ContentsCase{"HundredThousandLevels",
                     [] { return nested(100'000, R"({"a":[)", "null", "]}"); }, ""}),
    caseName);

// Only the JSON grammar decides. Structural errors are refused with library_invalid, and so are
// all of these: whitespace other than space, tab, line feed and carriage return; a byte order
// mark; comments; raw control characters in strings; byte sequences that are not well-formed
// UTF-8; and 100,000 unclosed brackets.
INSTANTIATE_TEST_SUITE_P(
    NotJson, SaveContentsTest,
    testing::Values(ContentsCase{"UnclosedBrace", text("{\"documents\": ["), "library_invalid"},
                    ContentsCase{"Empty", text(""), "library_invalid"},
                    ContentsCase{"OnlySpaces", text("   "), "library_invalid"},
                    ContentsCase{"TwoValues", text("{} {}"), "library_invalid"},
                    ContentsCase{"TrailingComma", text("[1,]"), "library_invalid"},
                    ContentsCase{"TrailingCommaInObject", text(R"({"a":1,})"), "library_invalid"},
                    ContentsCase{"SingleQuotes", text("{'a':1}"), "library_invalid"},
                    ContentsCase{"MismatchedBrackets", text("[1}"), "library_invalid"},
                    ContentsCase{"CloseWithoutOpen", text("[[]]]"), "library_invalid"},
                    ContentsCase{"MissingColon", text(R"({"a" 1})"), "library_invalid"},
                    ContentsCase{"MissingComma", text(R"({"a":1 "b":2})"), "library_invalid"},
                    ContentsCase{"NumberAsName", text("{1:2}"), "library_invalid"},
                    ContentsCase{"LeadingZero", text("[01]"), "library_invalid"},
                    ContentsCase{"PlusSign", text("[+1]"), "library_invalid"},
                    ContentsCase{"FractionWithoutDigits", text("[1.]"), "library_invalid"},
                    ContentsCase{"FractionWithoutInteger", text("[.5]"), "library_invalid"},
                    ContentsCase{"ExponentWithoutDigits", text("[1e+]"), "library_invalid"},
                    ContentsCase{"LoneMinus", text("-"), "library_invalid"},
                    ContentsCase{"HexNumber", text("0x10"), "library_invalid"},
                    ContentsCase{"NotANumber", text("[NaN,Infinity]"), "library_invalid"},
                    ContentsCase{"CapitalisedLiteral", text("True"), "library_invalid"},
                    ContentsCase{"CutLiteral", text("[nul]"), "library_invalid"},
                    ContentsCase{"UnknownEscape", text(R"("\x41")"), "library_invalid"},
                    ContentsCase{"ShortUnicodeEscape", text(R"(["\u12"])"), "library_invalid"},
                    ContentsCase{"NonHexUnicodeEscape", text(R"("\u12G4")"), "library_invalid"},
                    ContentsCase{"RawTabInString", text("\"a\tb\""), "library_invalid"},
                    ContentsCase{"RawControlInString", text("[\"\x01\"]"), "library_invalid"},
                    ContentsCase{"UnterminatedString", text("[\"abc]"), "library_invalid"},
                    ContentsCase{"Comment", text("[1] // note"), "library_invalid"},
                    ContentsCase{"ByteOrderMark", text("\xEF\xBB\xBF[]"), "library_invalid"},
                    ContentsCase{"FormFeedAsWhitespace", text("\f[]"), "library_invalid"},
                    ContentsCase{"NoBreakSpaceAsWhitespace", text("\xC2\xA0[]"), "library_invalid"},
                    ContentsCase{"Latin1Byte", text("[\"caf\xE9\"]"), "library_invalid"},
                    ContentsCase{"OverlongUtf8", text("\"\xC0\xAF\""), "library_invalid"},
                    ContentsCase{"Utf8EncodedSurrogate", text("\"\xED\xA0\xBD\""),
                                 "library_invalid"},
                    ContentsCase{"UnclosedDeepNesting", [] { return std::string(100'000, '['); },
                                 "library_invalid"}),
    caseName);

// The data directory is set to a regular file, so any save that reaches the disk must fail. The
// library_invalid answer for { shows that syntax is checked first. {} gets past the syntax check
// and instead fails with an operating-system error carrying the (os error N) suffix.
TEST(LibrarySave, SyntaxIsTestedBeforeTheDataDirectory) {
  testing_support::TempDir dir;
  writeText(dir / "file", "x");
  LibraryStore store(
      testing_support::fakeEnvironment({{"INKHARBOR_WRITER_DIR", (dir / "file").string()}}));
  Result<Done> invalid = store.save("{");
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error(), "library_invalid");
  Result<Done> valid = store.save("{}");
  ASSERT_FALSE(valid);
  EXPECT_NE(valid.error().find("(os error "), std::string::npos) << valid.error();
}

TEST(LibrarySave, FirstSaveCreatesAnOwnerOnlyFileAndNoBackups) {
  LibraryFixture fixture;
  ASSERT_TRUE(fixture.store().save("[]"));
  EXPECT_EQ(readText(fixture.library()), "[]");
  // 0600 is read and write for the owner only. With no previous library there is nothing to back
  // up, so not even the backups folder is created.
  EXPECT_EQ(permissionBits(fixture.library()), 0600);
  EXPECT_FALSE(fs::exists(fixture.backups()));
}

// The existing file is 0644, and the umask 0277 would strip the owner's write bit from anything
// newly created. The result is still 0600, so the save sets the mode whatever the old file and the
// mask were.
TEST(LibrarySave, ReplacementIsOwnerOnlyWhateverTheFileAndMaskWere) {
  LibraryFixture fixture;
  writeText(fixture.library(), "{}");
  fs::permissions(fixture.library(), fs::perms(0644));
  mode_t previousMask = ::umask(0277);
  Result<Done> saved = fixture.store().save("[1]");
  ::umask(previousMask);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(permissionBits(fixture.library()), 0600);
}

// The first save creates the library without a backup. The next save on 14 March copies the
// content it replaces into that day's backup. The third save that day leaves the backup alone, so
// it keeps the content from before the day's first replacement.
TEST(LibrarySave, BacksUpThePreviousContentOncePerDay) {
  LibraryFixture fixture;
  ASSERT_TRUE(fixture.store().save("[\"13th\"]"));
  fixture.setDay(2025, 3, 14);
  ASSERT_TRUE(fixture.store().save("[\"first\"]"));
  ASSERT_TRUE(fixture.store().save("[\"second\"]"));
  fs::path backup = fixture.backups() / "writer-library-2025-03-14.json";
  EXPECT_EQ(readText(backup), "[\"13th\"]");
  EXPECT_EQ(permissionBits(backup), 0600);
  EXPECT_EQ(readText(fixture.library()), "[\"second\"]");

  // On a new day, the first save backs up what the library holds at that moment, which is the last
  // text of the day before.
  fixture.setDay(2025, 3, 15);
  ASSERT_TRUE(fixture.store().save("[\"third\"]"));
  EXPECT_EQ(readText(fixture.backups() / "writer-library-2025-03-15.json"), "[\"second\"]");
}

// A temporary file named with another process id must survive the save unchanged. The one named
// with this process's own id must not remain after the save.
TEST(LibrarySave, LeavesOtherProcessesTemporaryFilesAlone) {
  LibraryFixture fixture;
  writeText(fixture.data() / "writer-library.1.tmp", "half");
  ASSERT_TRUE(fixture.store().save("{}"));
  EXPECT_EQ(readText(fixture.data() / "writer-library.1.tmp"), "half");
  EXPECT_FALSE(
      fs::exists(fixture.data() / ("writer-library." + std::to_string(::getpid()) + ".tmp")));
}

struct PruneCase {
  const char* label;
  std::vector<std::string> present;
  std::vector<std::string> remaining;
};

class PruneTest : public testing::TestWithParam<PruneCase> {};

// The library already exists, so the save on 14 March adds that day's backup before pruning. The
// folder's names are then sorted and compared with the expected list.
TEST_P(PruneTest, KeepsTheSevenLatestBackups) {
  LibraryFixture fixture;
  writeText(fixture.library(), "{}");
  for (const std::string& name : GetParam().present) writeText(fixture.backups() / name, "old");
  fixture.setDay(2025, 3, 14);
  ASSERT_TRUE(fixture.store().save("[]"));
  std::vector<std::string> remaining;
  for (const fs::directory_entry& entry : fs::directory_iterator(fixture.backups())) {
    remaining.push_back(entry.path().filename().string());
  }
  std::sort(remaining.begin(), remaining.end());
  EXPECT_EQ(remaining, GetParam().remaining);
}

// dated(2, 4) gives the backup names for 2025-03-02 through 2025-03-04. The zero padding makes
// name order match date order.
std::vector<std::string> dated(int firstDay, int lastDay) {
  std::vector<std::string> names;
  for (int day = firstDay; day <= lastDay; ++day) {
    char date[16];
    std::snprintf(date, sizeof date, "2025-03-%02d", day);
    names.push_back(backupFileName(date));
  }
  return names;
}

// Takes a by value, so the result is a's elements followed by b's and the caller's vectors stay
// unchanged.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// SevenDated: seven old backups plus the new one make eight, and the oldest, the 1st, is removed.
// FewerThanSeven: four in all, so none is removed. notes.txt is neither counted nor deleted, and
// it sorts before the writer-library names. writer-library-manual.json counts as a backup and
// sorts after every dated name; with nine backups in all, the two oldest dated ones go.
INSTANTIATE_TEST_SUITE_P(
    Folders, PruneTest,
    testing::Values(PruneCase{"SevenDated", dated(1, 7), dated(2, 7) + dated(14, 14)},
                    PruneCase{"FewerThanSeven", dated(1, 3), dated(1, 3) + dated(14, 14)},
                    PruneCase{"OtherFilesNeitherCountedNorDeleted",
                              dated(1, 7) + std::vector<std::string>{"notes.txt"},
                              std::vector<std::string>{"notes.txt"} + dated(2, 7) + dated(14, 14)},
                    PruneCase{"ManualCopyCountsAndSortsLast",
                              dated(1, 7) + std::vector<std::string>{"writer-library-manual.json"},
                              dated(3, 7) + dated(14, 14) +
                                  std::vector<std::string>{"writer-library-manual.json"}}),
    [](const testing::TestParamInfo<PruneCase>& info) { return info.param.label; });

}  // namespace
}  // namespace inkharbor
