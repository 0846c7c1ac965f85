/*
 * Tests how LibraryStore::load reads the library file in the fixture's data folder. With no file
 * it answers no text and creates nothing. A file's text is returned without any JSON check,
 * invalid UTF-8 fails with kNotUtf8, and read errors carry the system's text. When there is no
 * library yet, load adopts one from older configuration folders by copying the first one found.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/file_io.h"
#include "library_test_support.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::LibraryFixture;
using testing_support::readText;
using testing_support::writeText;

// The data folder exists afterwards even though nothing was read or written, so load creates it.
TEST(LibraryLoad, AnswersNullWithoutALibraryAndCreatesNothing) {
  LibraryFixture fixture;
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_FALSE(loaded.value().has_value());
  EXPECT_TRUE(fs::is_directory(fixture.data()));
  EXPECT_FALSE(fs::exists(fixture.library()));
}

// Checking the content is left to the page: load passes any valid UTF-8 text through.
TEST(LibraryLoad, AnswersTheTextUnchecked) {
  LibraryFixture fixture;
  writeText(fixture.library(), "not json, but the page decides");
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded.value(), "not json, but the page decides");
}

// The file's bytes must stay exactly as they were, so a failed load never rewrites or replaces it.
TEST(LibraryLoad, InvalidUtf8FailsAndLeavesTheFileAlone) {
  LibraryFixture fixture;
  writeText(fixture.library(), "{\"title\":\"caf\xE9\"}");
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), kNotUtf8);
  EXPECT_EQ(readText(fixture.library()), "{\"title\":\"caf\xE9\"}");
}

// A folder at the library's path fails the read, and the error is the system message followed by
// "(os error N)" with the error number, here 21.
TEST(LibraryLoad, AnUnreadableFileFailsWithTheSystemText) {
  LibraryFixture fixture;
  fs::create_directories(fixture.library());
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), "Is a directory (os error 21)");
}

// Each case lists the older configuration folders to create and the folder whose library should be
// adopted.
struct AdoptionCase {
  const char* label;
  std::vector<std::string> folders;  // each holds a writer-library.json naming its folder
  const char* adoptedFrom;           // empty when nothing is adopted
};

class AdoptionTest : public testing::TestWithParam<AdoptionCase> {};

TEST_P(AdoptionTest, CopiesTheFirstOlderLibraryOnce) {
  LibraryFixture fixture;
  for (const std::string& folder : GetParam().folders) {
    // Each file holds its own folder's name, so the loaded text shows which folder was adopted.
    writeText(fixture.config() / folder / "writer-library.json", "[\"" + folder + "\"]");
  }
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_TRUE(loaded) << loaded.error();
  std::string from = GetParam().adoptedFrom;
  if (from.empty()) {
    EXPECT_FALSE(loaded.value().has_value());
    EXPECT_FALSE(fs::exists(fixture.library()));
    return;
  }
  EXPECT_EQ(loaded.value(), "[\"" + from + "\"]");
  EXPECT_EQ(readText(fixture.library()), "[\"" + from + "\"]");
  EXPECT_TRUE(fs::exists(fixture.config() / from / "writer-library.json")) << "source removed";
  // The copy gets mode 0600 whatever the source's mode was.
  struct stat info {};
  ASSERT_EQ(::stat(fixture.library().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The cases give the order of preference: "Inkharbor Writer" first, then "Writer", then
// "writer-linux". Folder names must match exactly, so "writer" is ignored.
INSTANTIATE_TEST_SUITE_P(
    Locations, AdoptionTest,
    testing::Values(AdoptionCase{"Writer", {"Writer"}, "Writer"},
                    AdoptionCase{"WriterLinux", {"writer-linux"}, "writer-linux"},
                    AdoptionCase{"OrderOfPreference",
                                 {"writer-linux", "Writer", "Inkharbor Writer"},
                                 "Inkharbor Writer"},
                    AdoptionCase{"WriterBeforeWriterLinux", {"writer-linux", "Writer"}, "Writer"},
                    AdoptionCase{"UnknownFolderIgnored", {"writer"}, ""},
                    AdoptionCase{"None", {}, ""}),
    [](const testing::TestParamInfo<AdoptionCase>& info) { return info.param.label; });

// A folder in place of the preferred candidate's file is skipped rather than failing the load, and
// the next candidate, "Writer", is adopted.
TEST(LibraryAdoption, SkipsAFolderWhoseLibraryIsNotARegularFile) {
  LibraryFixture fixture;
  fs::create_directories(fixture.config() / "Inkharbor Writer" / "writer-library.json");
  writeText(fixture.config() / "Writer" / "writer-library.json", "[2]");
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded.value(), "[2]");
}

// Adoption happens only when no library exists; here the current file is returned and the older
// one is left unused.
TEST(LibraryAdoption, NeverReplacesAnExistingLibrary) {
  LibraryFixture fixture;
  writeText(fixture.library(), "[\"current\"]");
  writeText(fixture.config() / "Writer" / "writer-library.json", "[\"older\"]");
  Result<std::optional<std::string>> loaded = fixture.store().load();
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded.value(), "[\"current\"]");
}

}  // namespace
}  // namespace inkharbor
