/*
 * Tests command-line reading. findOpenPath returns, unchanged, the first argument that names an
 * existing file with a .writer extension in any case, following symlinks but skipping folders.
 * readCommandLine sets the automation and selftest flags, and --selftest takes up to two of the
 * arguments after it. informationAskedFor returns the usage text or the version line, with help
 * preferred, and nothing for ordinary arguments.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "startup/usage.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;

class OpenPathTest : public testing::Test {
 protected:
  void SetUp() override {
    // The directory name carries the process id, so concurrent runs do not share files. A folder
    // named folder.writer checks that directories are skipped even with the right extension.
    dir_ = fs::temp_directory_path() / ("open-path-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "folder.writer");
    for (const char* name : {"notes.WRITER", "a.writer", "plain.txt"}) {
      std::ofstream(dir_ / name) << "{}";
    }
    fs::create_symlink(dir_ / "a.writer", dir_ / "link.writer");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string at(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(OpenPathTest, FirstQualifyingArgumentIsTakenUnchanged) {
  // The uppercase extension is accepted, and the folder and missing file are passed over. The
  // symlink comes back as the link's own path, not its target.
  EXPECT_EQ(findOpenPath({at("notes.WRITER"), at("a.writer")}), at("notes.WRITER"));
  EXPECT_EQ(findOpenPath({at("folder.writer"), at("missing.writer"), at("a.writer")}),
            at("a.writer"));
  EXPECT_EQ(findOpenPath({at("plain.txt"), "--automation"}), std::nullopt);
  EXPECT_EQ(findOpenPath({at("link.writer")}), at("link.writer"));
  EXPECT_EQ(findOpenPath({}), std::nullopt);
}

TEST_F(OpenPathTest, RelativePathsStayRelative) {
  fs::path previous = fs::current_path();
  fs::current_path(dir_);
  // A relative argument is returned as typed; bootRecord, in contrast, makes the open path
  // absolute.
  EXPECT_EQ(findOpenPath({"a.writer"}), "a.writer");
  fs::current_path(previous);
}

TEST(ReadCommandLine, SelftestTakesTheNextTwoArguments) {
  // "doc.writer" before the flag does not matter. Only "extra" follows the URL into selftestArgs,
  // so "more" is dropped.
  const char* argv[] = {"inkharbor-writer",           "doc.writer", "--selftest",
                        "http://127.0.0.1:1/api/v1/", "extra",      "more"};
  CommandLine line = readCommandLine(6, const_cast<char**>(argv));
  EXPECT_TRUE(line.selftest);
  EXPECT_EQ(line.selftestArgs, (std::vector<std::string>{"http://127.0.0.1:1/api/v1/", "extra"}));
  EXPECT_FALSE(line.automation);

  const char* alone[] = {"inkharbor-writer", "--selftest"};
  CommandLine bare = readCommandLine(2, const_cast<char**>(alone));
  EXPECT_TRUE(bare.selftest);
  EXPECT_TRUE(bare.selftestArgs.empty());

  const char* automated[] = {"inkharbor-writer", "--automation"};
  EXPECT_TRUE(readCommandLine(2, const_cast<char**>(automated)).automation);
}

TEST(InformationAskedFor, HelpWinsOverTheVersionAndNeitherMeansTheApp) {
  // Help is chosen whatever the order of the arguments, and even alongside --selftest.
  EXPECT_EQ(informationAskedFor({"--selftest", "--help"}), std::string(kUsage));
  EXPECT_EQ(informationAskedFor({"--version", "--help"}), std::string(kUsage));
  EXPECT_EQ(informationAskedFor({"--version"}), "Inkharbor Writer 2.0.0\n");
  EXPECT_EQ(informationAskedFor({"doc.writer", "--selftest"}), std::nullopt);
}

}  // namespace
}  // namespace inkharbor
