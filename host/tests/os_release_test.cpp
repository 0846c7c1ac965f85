/*
 * Checks how the PRETTY_NAME line of an os-release text becomes a display name. It also checks
 * that reading the file falls back to Linux when the file is missing or not UTF-8.
 */
#include "datadir/os_release.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace inkharbor {
namespace {

using testing_support::TempDir;
using testing_support::writeText;

struct OsReleaseCase {
  const char* label;
  const char* text;
  const char* name;
};

class OsNameTest : public testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsNameTest, ReadsThePrettyName) {
  EXPECT_EQ(osNameFromRelease(GetParam().text), GetParam().name);
}

// The key must start the line and match case exactly, and an empty value is skipped in favour of a
// later line. Surrounding double quotes are removed while the spaces inside them stay, and single
// quotes are kept. Unquoted values lose surrounding spaces, non-ASCII ones included, and a
// trailing CR. With no usable line the answer is Linux.
INSTANTIATE_TEST_SUITE_P(
    Variants, OsNameTest,
    testing::Values(
        OsReleaseCase{"DoubleQuoted", "NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12\"\n",
                      "Debian GNU/Linux 12"},
        OsReleaseCase{"Unquoted", "PRETTY_NAME=  Fedora Linux 40  \n", "Fedora Linux 40"},
        OsReleaseCase{"SingleQuotesStay", "PRETTY_NAME='Arch Linux'\n", "'Arch Linux'"},
        OsReleaseCase{"EmptyThenLater", "PRETTY_NAME=\"\"\nID=x\nPRETTY_NAME=\"Later OS\"\n",
                      "Later OS"},
        OsReleaseCase{"CarriageReturns", "ID=x\r\nPRETTY_NAME=\"Windows Line Ends\"\r\n",
                      "Windows Line Ends"},
        OsReleaseCase{"UnquotedCarriageReturn", "PRETTY_NAME=Plain\r\n", "Plain"},
        OsReleaseCase{"LeadingSpaceNotRecognised", " PRETTY_NAME=\"Indented\"\n", "Linux"},
        OsReleaseCase{"LowerCaseNotRecognised", "pretty_name=\"lower\"\n", "Linux"},
        OsReleaseCase{"NoLine", "NAME=\"Debian\"\n", "Linux"},
        OsReleaseCase{"SpaceInsideQuotesKept", "PRETTY_NAME=\" Spaced \"\n", " Spaced "},
        OsReleaseCase{"UnicodeSpaceTrimmed", "PRETTY_NAME=\xC2\xA0Nbsp OS\xE3\x80\x80\n",
                      "Nbsp OS"},
        OsReleaseCase{"NoFinalLineFeed", "PRETTY_NAME=Last", "Last"}),
    [](const testing::TestParamInfo<OsReleaseCase>& info) { return info.param.label; });

// A missing file and a file that is not UTF-8 both give the same Linux fallback as having no
// PRETTY_NAME line. A readable file gives its own name.
TEST(ReadOsName, FallsBackWhenTheFileIsMissingOrNotUtf8) {
  TempDir dir;
  EXPECT_EQ(readOsName(dir / "missing"), "Linux");
  writeText(dir / "latin1", "PRETTY_NAME=\"Caf\xE9 OS\"\n");
  EXPECT_EQ(readOsName(dir / "latin1"), "Linux");
  writeText(dir / "good", "PRETTY_NAME=\"Good OS\"\n");
  EXPECT_EQ(readOsName(dir / "good"), "Good OS");
}

}  // namespace
}  // namespace inkharbor
