/*
 * Tests where the data directory is found and the boot record built from it. dataDirPath uses a
 * non-empty INKHARBOR_WRITER_DIR as given, otherwise an absolute XDG_DATA_HOME, otherwise
 * HOME/.local/share, each followed by the application id. locateDataDir creates the directory
 * along with any missing parents. bootRecord joins that directory with the version, platform, OS
 * name, architecture, library path, open path and centre address, in a fixed member order. Paths
 * and the address are made into lossy UTF-8.
 */
#include "datadir/data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "datadir/boot_record.h"
#include "temp_dir.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::fakeEnvironment;
using testing_support::TempDir;
using testing_support::writeText;

// The environment comes from a map through fakeEnvironment, so no real variable is read.
struct LocationCase {
  const char* label;
  std::map<std::string, std::string> env;
  const char* expected;
};

class DataDirPathTest : public testing::TestWithParam<LocationCase> {};

TEST_P(DataDirPathTest, FollowsTheEnvironment) {
  Result<fs::path> path = dataDirPath(fakeEnvironment(GetParam().env));
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(path.value(), GetParam().expected);
}

// An empty override counts as unset. A relative XDG_DATA_HOME is ignored, as the XDG base
// directory rules require.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataDirPathTest,
    testing::Values(
        LocationCase{"Override", {{"INKHARBOR_WRITER_DIR", "/srv/w"}, {"HOME", "/h"}}, "/srv/w"},
        LocationCase{
            "RelativeOverrideUnchanged", {{"INKHARBOR_WRITER_DIR", "writer-data"}}, "writer-data"},
        LocationCase{"EmptyOverrideIgnored",
                     {{"INKHARBOR_WRITER_DIR", ""}, {"HOME", "/h"}},
                     "/h/.local/share/uz.inkharbor.writer"},
        LocationCase{"AbsoluteXdgDataHome",
                     {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}},
                     "/x/data/uz.inkharbor.writer"},
        LocationCase{"RelativeXdgDataHomeIgnored",
                     {{"XDG_DATA_HOME", "x/data"}, {"HOME", "/h"}},
                     "/h/.local/share/uz.inkharbor.writer"}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.label; });

TEST(LocateDataDir, CreatesARelativeOverrideInTheWorkingDirectory) {
  TempDir dir;
  fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  EnvLookup env = fakeEnvironment({{"INKHARBOR_WRITER_DIR", "writer-data"}});
  Result<nlohmann::ordered_json> record = bootRecord(env, {});
  // The working directory is restored before any ASSERT, since a failing ASSERT returns early and
  // would otherwise leave the process in the temporary directory.
  fs::current_path(previous);
  ASSERT_TRUE(record) << record.error();
  EXPECT_TRUE(fs::is_directory(dir / "writer-data"));
  EXPECT_EQ(record.value()["data_dir"], "writer-data");
  // The library path is the data directory joined with writer-library.json, so it stays relative
  // too.
  EXPECT_EQ(record.value()["library_path"], "writer-data/writer-library.json");
}

TEST(LocateDataDir, CreatesMissingParentsAndAcceptsAnExistingDirectory) {
  TempDir dir;
  EnvLookup env = fakeEnvironment({{"INKHARBOR_WRITER_DIR", (dir / "a/b/c").string()}});
  ASSERT_TRUE(locateDataDir(env));
  EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
  // A second call on the now-existing directory must still succeed.
  EXPECT_TRUE(locateDataDir(env));
}

TEST(LocateDataDir, ARegularFileInTheWayFailsWithTheSystemText) {
  TempDir dir;
  writeText(dir / "plain", "x");
  EnvLookup env = fakeEnvironment({{"INKHARBOR_WRITER_DIR", (dir / "plain").string()}});
  Result<nlohmann::ordered_json> record = bootRecord(env, {});
  ASSERT_FALSE(record);
  // The message must end with the operating system's own "(os error N)" text.
  EXPECT_TRUE(record.error().ends_with(")")) << record.error();
  EXPECT_NE(record.error().find("(os error "), std::string::npos) << record.error();
}

TEST(BootRecord, HasItsMembersInOrder) {
  TempDir dir;
  writeText(dir / "os-release", "PRETTY_NAME=\"Test OS 1\"\n");
  writeText(dir / "doc.writer", "{}");
  EnvLookup env = fakeEnvironment({{"INKHARBOR_WRITER_DIR", (dir / "data").string()}});
  std::vector<std::string> args{"--flag", (dir / "doc.writer").string()};
  // The third argument points bootRecord at a test os-release file; the quotes around
  // PRETTY_NAME's value are dropped.
  Result<nlohmann::ordered_json> record = bootRecord(env, args, dir / "os-release");
  ASSERT_TRUE(record) << record.error();
  nlohmann::ordered_json expected;
  expected["version"] = "2.0.0";
  expected["platform"] = "linux";
  expected["os"] = "Test OS 1";
  expected["arch"] = buildArchitecture();
  expected["data_dir"] = (dir / "data").string();
  expected["library_path"] = (dir / "data" / "writer-library.json").string();
  expected["open_path"] = (dir / "doc.writer").string();
  expected["centre_address"] = nullptr;
  // Comparing dumps rather than JSON values makes member order part of the check. centre_address
  // is null because the variable is unset.
  EXPECT_EQ(record.value().dump(), expected.dump());
#if defined(__x86_64__)
  EXPECT_STREQ(buildArchitecture(), "x86_64");
#endif
}

TEST(BootRecord, ARelativeOpenPathBecomesAbsolute) {
  TempDir dir;
  fs::create_directories(dir / "essays");
  writeText(dir / "essays" / "doc.writer", "{}");
  fs::path before = fs::current_path();
  fs::current_path(dir.path());
  // The expected path is taken from current_path after the change, so it matches however the
  // system reports the working directory. The "./" prefix disappears in the result.
  fs::path here = fs::current_path();
  Result<nlohmann::ordered_json> record =
      bootRecord(fakeEnvironment({{"INKHARBOR_WRITER_DIR", (dir / "data").string()}}),
                 {"./essays/doc.writer"});
  fs::current_path(before);
  ASSERT_TRUE(record) << record.error();
  EXPECT_EQ(record.value()["open_path"], (here / "essays" / "doc.writer").string());
}

TEST(BootRecord, PathsBecomeLossyUtf8AndOpenPathIsNullWithoutADocument) {
  TempDir dir;
  // Byte E9 alone is not valid UTF-8; the directory is created under the raw name, but the record
  // shows EF BF BD in its place.
  fs::path data = dir / "caf\xE9";
  Result<nlohmann::ordered_json> record =
      bootRecord(fakeEnvironment({{"INKHARBOR_WRITER_DIR", data.string()}}), {"missing.writer"});
  ASSERT_TRUE(record) << record.error();
  EXPECT_EQ(record.value()["data_dir"], (dir / "caf\xEF\xBF\xBD").string());
  // open_path is null because missing.writer does not exist.
  EXPECT_TRUE(record.value()["open_path"].is_null());
}

TEST(BootRecord, CarriesTheStartCentreAddressTrimmedAndNothingForBlankOrMissing) {
  TempDir dir;
  // The address variable is set only when a value is given, so the last case covers a variable
  // that is absent entirely.
  auto addressFrom = [&](std::optional<std::string> value) {
    std::map<std::string, std::string> vars{{"INKHARBOR_WRITER_DIR", (dir / "data").string()}};
    if (value) vars[kCentreAddressVariable] = *value;
    Result<nlohmann::ordered_json> record = bootRecord(fakeEnvironment(vars), {});
    EXPECT_TRUE(record) << record.error();
    return record ? record.value()["centre_address"] : nlohmann::ordered_json();
  };
  // Surrounding spaces and the newline are trimmed; an address of only whitespace counts as none.
  EXPECT_EQ(addressFrom(" http://127.0.0.1:8791\n"), "http://127.0.0.1:8791");
  EXPECT_EQ(addressFrom("caf\xE9.uz"), "caf\xEF\xBF\xBD.uz");
  EXPECT_TRUE(addressFrom(" \t").is_null());
  EXPECT_TRUE(addressFrom(std::nullopt).is_null());
}

}  // namespace
}  // namespace inkharbor
