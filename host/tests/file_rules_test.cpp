/*
 * Table tests for three file-name rules: turning a title into a suggested file name, mapping a
 * kind to its extension and appending it to a chosen path, and recognising a manuscript path. Each
 * parameterised suite names its cases by their label, so a failure shows which case broke.
 */
#include <gtest/gtest.h>

#include "files/clean_file_name.h"
#include "files/file_kinds.h"

namespace inkharbor {
namespace {

// The label becomes the test's name, so it must be a valid identifier and unique within the suite.
struct NameCase {
  const char* label;
  std::string name;
  std::string cleaned;
};

class CleanFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(CleanFileNameTest, MakesASuggestedName) {
  EXPECT_EQ(cleanFileName(GetParam().name), GetParam().cleaned);
}

// The cases show the rule: refused characters and control characters become spaces, any run of
// spaces, including Unicode spaces, collapses to one, ends are trimmed, and an empty result falls
// back to "Inkharbor Writer". The result keeps at most 90 characters, counted after collapsing,
// and a four-byte character counts once. Example: 50 'a', six spaces and 50 'b' collapse to 101
// characters, and the cut leaves 50 + 1 + 39 = 90. With 89 'a' and one four-byte character, "bc"
// falls beyond 90.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanFileNameTest,
    testing::Values(
        NameCase{"RefusedCharactersAndSpaces", "  Task 2: <Draft>?  ", "Task 2 Draft"},
        NameCase{"OnlyQuestionMarks", "???", "Inkharbor Writer"},
        NameCase{"Empty", "", "Inkharbor Writer"},
        NameCase{"EverySeparator", "a<b>c:d\"e/f\\g|h?i*j", "a b c d e f g h i j"},
        NameCase{"ControlCharacters",
                 "a\tb\nc\x7f"
                 "d\xC2\x85"
                 "e\xC2\x9F"
                 "f",
                 "a b c d e f"},
        NameCase{"UnicodeSpacesCollapse", "a\xE2\x80\x83\xE3\x80\x80z", "a z"},
        NameCase{"NinetyOfOneHundredTwenty", std::string(120, 'x'), std::string(90, 'x')},
        // 95 two-byte letters: the limit counts characters, not bytes.
        NameCase{"NinetyCharactersNotBytes",
                 [] {
                   // 95 two-byte sequences make 190 bytes. A limit counted in bytes would keep 45
                   // characters, not 90.
                   std::string s;
                   for (int i = 0; i < 95; ++i) s += "\xD0\xB6";
                   return s;
                 }(),
                 [] {
                   // 90 characters, 180 bytes.
                   std::string s;
                   for (int i = 0; i < 90; ++i) s += "\xD0\xB6";
                   return s;
                 }()},
        NameCase{"AstralCharactersCountOnce", std::string(89, 'a') + "\xF0\x9F\x98\x80" + "bc",
                 std::string(89, 'a') + "\xF0\x9F\x98\x80"},
        NameCase{"TruncatedAfterCollapsing", std::string(50, 'a') + "      " + std::string(50, 'b'),
                 std::string(50, 'a') + " " + std::string(39, 'b')}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });

// Only the exact lowercase kinds are known; a different case, a trailing space, an alias or the
// empty string gives nullopt.
TEST(FileKinds, AreComparedExactly) {
  EXPECT_EQ(extensionForKind("txt"), "txt");
  EXPECT_EQ(extensionForKind("html"), "html");
  EXPECT_EQ(extensionForKind("writer"), "writer");
  EXPECT_EQ(extensionForKind("pdf"), "pdf");
  for (const char* other : {"TXT", "Pdf", "htm", "", "txt ", "md"}) {
    EXPECT_EQ(extensionForKind(other), std::nullopt) << other;
  }
}

// The path the user chose, the kind's extension, and the path that is expected to be written.
struct ExtensionCase {
  const char* chosen;
  const char* extension;
  const char* written;
};

class ExtensionRuleTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionRuleTest, AppendsTheKindsExtensionUnlessPresent) {
  EXPECT_EQ(withKindExtension(GetParam().chosen, GetParam().extension), GetParam().written);
}

// The extension is appended unless the last path component already ends in it, compared without
// regard to case. A dot in a folder name does not count, and only the final extension is compared,
// so "a.writer.json" still gets ".writer". "/d/.txt" is treated as having no extension, and a
// trailing dot gives "..txt".
INSTANTIATE_TEST_SUITE_P(Paths, ExtensionRuleTest,
                         testing::Values(ExtensionCase{"/d/essay", "txt", "/d/essay.txt"},
                                         ExtensionCase{"/d/essay.TXT", "txt", "/d/essay.TXT"},
                                         ExtensionCase{"/d/essay.md", "txt", "/d/essay.md.txt"},
                                         ExtensionCase{"/d/report", "pdf", "/d/report.pdf"},
                                         ExtensionCase{"/d/essay.", "txt", "/d/essay..txt"},
                                         ExtensionCase{"/d/.txt", "txt", "/d/.txt.txt"},
                                         ExtensionCase{"/d.txt/essay", "txt", "/d.txt/essay.txt"},
                                         ExtensionCase{"/d/page.Html", "html", "/d/page.Html"},
                                         ExtensionCase{"/d/a.writer.json", "writer",
                                                       "/d/a.writer.json.writer"}));

struct ManuscriptPathCase {
  const char* path;
  bool accepted;
};

class ManuscriptPathTest : public testing::TestWithParam<ManuscriptPathCase> {};

TEST_P(ManuscriptPathTest, NeedsAnAbsoluteWriterPath) {
  EXPECT_EQ(isManuscriptPath(GetParam().path), GetParam().accepted) << GetParam().path;
}

// A path is accepted only if it is absolute and its last component has a non-empty name before
// ".writer", in any case. Relative paths, "./" paths, a bare ".writer" and ".writers" are refused,
// and so is the empty path.
INSTANTIATE_TEST_SUITE_P(Paths, ManuscriptPathTest,
                         testing::Values(ManuscriptPathCase{"/home/u/essay.writer", true},
                                         ManuscriptPathCase{"/home/u/ESSAY.WRITER", true},
                                         ManuscriptPathCase{"/home/u/essay.Writer", true},
                                         ManuscriptPathCase{"/home/u/essay.json", false},
                                         ManuscriptPathCase{"essay.writer", false},
                                         ManuscriptPathCase{"./essay.writer", false},
                                         ManuscriptPathCase{"/home/u/.writer", false},
                                         ManuscriptPathCase{"/home/u/essay.writers", false},
                                         ManuscriptPathCase{"", false}));

}  // namespace
}  // namespace inkharbor
