// A library file that cannot be read as a library is kept aside, never overwritten: when the
// page asks, whatever its reason, and at the first save over a file the host itself sees is
// unreadable. Keeping it aside never makes the save fail.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "library_test_support.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::LibraryFixture;
using testing_support::readText;
using testing_support::writeText;

// The user nobody: a process running as it cannot read a file that root owns with 0600.
constexpr uid_t kNobody = 65534;

class KeepAsideTest : public testing::Test {
 protected:
  // Where the fixture's clock (noon, 14 March 2025) keeps a library aside.
  fs::path keptAt(const char* suffix = "") const {
    return fixture_.data() /
           (std::string("writer-library.unreadable-2025-03-14T12-00-00") + suffix + ".json");
  }
  size_t entriesInData() const {
    return std::distance(fs::directory_iterator(fixture_.data()), fs::directory_iterator());
  }
  // A library file that the user nobody may neither read nor link, in a data folder it owns.
  void prepareFileNobodyCannotRead() {
    writeText(fixture_.library(), "{\"documents\":[\"root's\"]}");
    fs::permissions(fixture_.library(), fs::perms(0600));
    fs::permissions(fixture_.data().parent_path(), fs::perms(0711));
    ASSERT_EQ(::chown(fixture_.data().c_str(), kNobody, kNobody), 0);
  }

  LibraryFixture fixture_;
};

struct UnreadableCase {
  const char* label;
  std::function<void(const fs::path& library)> make;
};

void writeBytes(const fs::path& library, std::string_view bytes) {
  writeText(library, bytes);
}

class UnreadableLibraryTest : public KeepAsideTest,
                              public testing::WithParamInterface<UnreadableCase> {};

// The page's first save after a start that could not read the library: the file it found is
// kept as it was, and the save succeeds.
TEST_P(UnreadableLibraryTest, IsKeptBeforeTheFirstSaveReplacesIt) {
  GetParam().make(fixture_.library());
  const bool wasFolder = fs::is_directory(fixture_.library());
  const std::string before = wasFolder ? "" : readText(fixture_.library());
  Result<Done> saved = fixture_.store().save("{\"documents\":[]}");
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(readText(fixture_.library()), "{\"documents\":[]}");
  ASSERT_TRUE(fs::exists(keptAt()));
  if (wasFolder) {
    EXPECT_TRUE(fs::exists(keptAt() / "inside"));
  } else {
    EXPECT_EQ(readText(keptAt()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableLibraryTest,
    testing::Values(
        UnreadableCase{"NotUtf8", [](auto& l) { writeBytes(l, "{\"title\":\"caf\xE9\"}"); }},
        UnreadableCase{"NotJson", [](auto& l) { writeBytes(l, "{\"documents\": ["); }},
        UnreadableCase{"JsonNumber", [](auto& l) { writeBytes(l, " 42 "); }},
        UnreadableCase{"JsonString", [](auto& l) { writeBytes(l, "\"my essays\""); }},
        UnreadableCase{"JsonNull", [](auto& l) { writeBytes(l, "null"); }},
        UnreadableCase{"JsonTrue", [](auto& l) { writeBytes(l, "true"); }},
        UnreadableCase{"Empty", [](auto& l) { writeBytes(l, ""); }},
        // Neither linked nor copied: only moving it keeps it.
        UnreadableCase{"AFolder",
                       [](auto& l) { writeBytes(l / "inside", "documents of another kind"); }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.label; });

TEST_F(KeepAsideTest, AReadableLibraryIsNotKept) {
  writeText(fixture_.library(), "{\"documents\":[1]}");
  ASSERT_TRUE(fixture_.store().load());
  ASSERT_TRUE(fixture_.store().save("[1]"));
  EXPECT_FALSE(fs::exists(keptAt()));
}

TEST_F(KeepAsideTest, KeepsOnceAndUnderAFreeName) {
  writeText(keptAt(), "kept earlier this second");
  writeText(fixture_.library(), "{\"documents\": [");
  ASSERT_TRUE(fixture_.store().save("[1]"));
  ASSERT_TRUE(fixture_.store().save("[2]"));
  EXPECT_EQ(readText(keptAt()), "kept earlier this second");
  EXPECT_EQ(readText(keptAt("-2")), "{\"documents\": [");
  EXPECT_EQ(entriesInData(), 4u);  // library, backups, and the two kept files
}

TEST_F(KeepAsideTest, NoticesALibraryBrokenByAnotherProcessAfterItsOwnSave) {
  ASSERT_TRUE(fixture_.store().save("[1]"));
  fixture_.advance(std::chrono::seconds(1));
  writeText(fixture_.data() / "other.tmp", "garbage from elsewhere");
  fs::rename(fixture_.data() / "other.tmp", fixture_.library());
  ASSERT_TRUE(fixture_.store().save("[2]"));
  EXPECT_EQ(readText(fixture_.data() / "writer-library.unreadable-2025-03-14T12-00-01.json"),
            "garbage from elsewhere");
}

// The page asks when it starts empty for a reason of its own, here a library whose documents
// are not a list: valid JSON that the host alone would have replaced.
TEST_F(KeepAsideTest, KeepsWhatThePageCouldNotReadAndNamesIt) {
  writeText(fixture_.library(), "{\"documents\":{\"a\":1}}");
  Result<std::optional<std::string>> kept = fixture_.store().keepAside();
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(kept.value(), keptAt().filename().string());
  EXPECT_EQ(readText(keptAt()), "{\"documents\":{\"a\":1}}");
  ASSERT_TRUE(fixture_.store().save("[1]"));
  EXPECT_EQ(readText(fixture_.library()), "[1]");
  EXPECT_EQ(readText(keptAt()), "{\"documents\":{\"a\":1}}");
  EXPECT_FALSE(fs::exists(keptAt("-2"))) << "the save kept the same file a second time";
}

TEST_F(KeepAsideTest, ThereIsNothingToKeepWithoutALibrary) {
  fs::create_directories(fixture_.data());
  Result<std::optional<std::string>> kept = fixture_.store().keepAside();
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_FALSE(kept.value().has_value());
  EXPECT_EQ(entriesInData(), 0u);
}

TEST_F(KeepAsideTest, AFolderInThePlaceOfTheLibraryIsMovedAside) {
  writeText(fixture_.library() / "inside", "x");
  Result<std::optional<std::string>> kept = fixture_.store().keepAside();
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(readText(keptAt() / "inside"), "x");
  EXPECT_FALSE(fs::exists(fixture_.library()));
}

TEST_F(KeepAsideTest, WithoutADataDirectoryTheKeepingFails) {
  testing_support::TempDir dir;
  writeText(dir / "file", "x");
  LibraryStore store(
      testing_support::fakeEnvironment({{"INKHARBOR_WRITER_DIR", (dir / "file").string()}}));
  Result<std::optional<std::string>> kept = store.keepAside();
  ASSERT_FALSE(kept);
  EXPECT_NE(kept.error().find("(os error "), std::string::npos) << kept.error();
}

// Runs `body` in a child process as the user nobody; the test passes when it exits with 0.
void expectAsNobody(const std::function<bool()>& body) {
  EXPECT_EXIT(
      {
        bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        std::_Exit(dropped && body() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// A library the user may not read can be neither linked (the system protects hard links to
// other users' files) nor copied; it is moved aside, which needs only the folder.
TEST_F(KeepAsideTest, AFileTheUserCannotReadIsMovedAsideWhenThePageAsks) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file another user cannot read";
  prepareFileNobodyCannotRead();
  expectAsNobody([this] {
    Result<std::optional<std::string>> kept = fixture_.store().keepAside();
    return kept && kept.value() == keptAt().filename().string() &&
           fixture_.store().save("[1]").ok();
  });
  EXPECT_EQ(readText(keptAt()), "{\"documents\":[\"root's\"]}");
  EXPECT_EQ(readText(fixture_.library()), "[1]");
}

TEST_F(KeepAsideTest, AFileTheUserCannotReadIsMovedAsideByTheFirstSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file another user cannot read";
  prepareFileNobodyCannotRead();
  expectAsNobody([this] { return fixture_.store().save("[1]").ok(); });
  EXPECT_EQ(readText(keptAt()), "{\"documents\":[\"root's\"]}");
  EXPECT_EQ(readText(fixture_.library()), "[1]");
}

}  // namespace
}  // namespace inkharbor
