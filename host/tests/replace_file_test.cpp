/*
 * Tests atomic file replacement. The content is first written to a sibling whose name
 * temporaryPathFor derives from the target and this process's id, and is then renamed over the
 * target. The tests show that missing parent folders are created and that no temporary file is
 * left after either a success or a failed rename. Failures come back as the system's error text
 * followed by its os error number.
 */
#include "library/replace_file.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

struct TemporaryNameCase {
  const char* target;
  const char* temporary;
};

class TemporaryPathTest : public testing::TestWithParam<TemporaryNameCase> {};

// The id goes in place of the last extension, before .tmp; a name with no extension just gains
// .<id>.tmp.
TEST_P(TemporaryPathTest, ReplacesTheExtensionWithTheProcessId) {
  EXPECT_EQ(temporaryPathFor(GetParam().target, 4711), GetParam().temporary);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryPathTest,
    testing::Values(TemporaryNameCase{"/d/writer-library.json", "/d/writer-library.4711.tmp"},
                    TemporaryNameCase{"/d/backups/writer-library-2025-03-14.json",
                                      "/d/backups/writer-library-2025-03-14.4711.tmp"},
                    TemporaryNameCase{"/d/notes", "/d/notes.4711.tmp"},
                    TemporaryNameCase{"relative.json", "relative.4711.tmp"}));

TEST(ReplaceFileAtomically, CreatesMissingParentsAndLeavesNoTemporaryFile) {
  TempDir dir;
  fs::path target = dir / "a" / "b" / "file.json";
  ASSERT_TRUE(replaceFileAtomically(target, "[1]"));
  EXPECT_EQ(readText(target), "[1]");
  // Exactly one entry is left in the folder: the target, with the temporary file gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a" / "b"), fs::directory_iterator()), 1);
}

TEST(ReplaceFileAtomically, AFailedRenameKeepsTheTargetAndRemovesTheTemporaryFile) {
  TempDir dir;
  fs::path target = dir / "file.json";
  writeText(target / "inside", "x");  // a non-empty folder cannot be replaced by a file
  Result<Done> replaced = replaceFileAtomically(target, "[1]");
  ASSERT_FALSE(replaced);
  // The text is the system message followed by the errno value in parentheses.
  EXPECT_EQ(replaced.error(), "Is a directory (os error 21)");
  EXPECT_EQ(readText(target / "inside"), "x");
  // The temporary name depends only on the target and the process id, so this test can rebuild it
  // and check that it is gone.
  EXPECT_FALSE(fs::exists(temporaryPathFor(target, ::getpid())));
}

TEST(ReplaceFileAtomically, AParentThatIsAFileFailsWithTheSystemText) {
  TempDir dir;
  writeText(dir / "plain", "x");
  Result<Done> replaced = replaceFileAtomically(dir / "plain" / "file.json", "[1]");
  ASSERT_FALSE(replaced);
  EXPECT_NE(replaced.error().find("(os error "), std::string::npos) << replaced.error();
}

}  // namespace
}  // namespace inkharbor
