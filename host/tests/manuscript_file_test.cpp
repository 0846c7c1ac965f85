/*
 * Exercises reading and writing manuscript files in a temporary directory. The tests cover the
 * path rule, checked before the file is touched, the size limit, error texts that carry the system
 * message, and truncation on rewrite.
 */
#include "files/manuscript_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "files/file_io.h"
#include "temp_dir.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

// A file of the given size that occupies no disk space: its bytes are never written.
void makeSparseFile(const fs::path& path, off_t size) {
  // ftruncate extends the empty file to size without writing any bytes. ASSERT works here because
  // the helper returns void.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

class ManuscriptFileTest : public testing::Test {
 protected:
  std::string at(const char* name) const { return (dir_ / name).string(); }
  TempDir dir_;
};

TEST_F(ManuscriptFileTest, ReadsAnUpperCaseExtensionAndAnswersPathThenText) {
  writeText(at("essay.WRITER"), "{\"format\":\"writer.manuscript\"}");
  Result<nlohmann::ordered_json> read = readManuscript(at("essay.WRITER"));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read.value().dump(),
            nlohmann::ordered_json(
                {{"path", at("essay.WRITER")}, {"text", "{\"format\":\"writer.manuscript\"}"}})
                .dump());
  // ordered_json keeps insertion order, so the two dumps match only when path comes before text;
  // this line states that order directly.
  EXPECT_TRUE(read.value().dump().starts_with("{\"path\":"));
}

// essay.json exists yet is refused by its extension, and the relative path essay.writer is refused
// as well. The refused write leaves essay.json unchanged.
TEST_F(ManuscriptFileTest, RefusesByPathRuleBeforeLookingAtTheFile) {
  writeText(at("essay.json"), "{}");
  EXPECT_EQ(readManuscript(at("essay.json")).error(), "not_a_manuscript");
  EXPECT_EQ(readManuscript("essay.writer").error(), "not_a_manuscript");
  EXPECT_EQ(writeLinkedManuscript(at("essay.json"), "x").error(), "not_a_manuscript");
  EXPECT_EQ(readText(at("essay.json")), "{}");
}

// A length of exactly kMaxManuscriptBytes is accepted and one byte more is refused. These sparse
// files occupy no disk space, so the limit applies to the file's reported length.
TEST_F(ManuscriptFileTest, SizeLimitIsTheSizeOnDisk) {
  makeSparseFile(at("limit.writer"), kMaxManuscriptBytes);
  EXPECT_TRUE(readManuscript(at("limit.writer")));
  makeSparseFile(at("over.writer"), kMaxManuscriptBytes + 1);
  EXPECT_EQ(readManuscript(at("over.writer")).error(), "file_too_large");
  makeSparseFile(at("thirty.writer"), 30'000'000);
  EXPECT_EQ(readManuscript(at("thirty.writer")).error(), "file_too_large");
}

TEST_F(ManuscriptFileTest, RefusesAnEnormousFileWithoutReadingIt) {
  // Reading a terabyte would take minutes and exhaust memory; refusing it is instant.
  makeSparseFile(at("huge.writer"), off_t(1) << 40);
  EXPECT_EQ(readManuscript(at("huge.writer")).error(), "file_too_large");
}

TEST_F(ManuscriptFileTest, ReadFailuresCarryTheSystemText) {
  // The error is the system message followed by (os error N); here that is ENOENT.
  EXPECT_EQ(readManuscript(at("missing.writer")).error(), "No such file or directory (os error 2)");
  writeText(at("latin1.writer"), "caf\xE9");
  // A file holding bytes that are not UTF-8 is refused with kNotUtf8.
  EXPECT_EQ(readManuscript(at("latin1.writer")).error(), kNotUtf8);
}

TEST_F(ManuscriptFileTest, WriteLinkedCreatesOrTruncates) {
  ASSERT_TRUE(writeLinkedManuscript(at("new.writer"), "first, longer text"));
  // The second text is shorter than the first, so reading back exactly "second" shows the file was
  // truncated rather than overwritten in place.
  ASSERT_TRUE(writeLinkedManuscript(at("new.writer"), "second"));
  EXPECT_EQ(readText(at("new.writer")), "second");
}

TEST_F(ManuscriptFileTest, WriteLinkedIntoADeletedFolderCreatesNothing) {
  fs::create_directories(dir_ / "gone");
  fs::remove(dir_ / "gone");
  Result<Done> written = writeLinkedManuscript(at("gone/essay.writer"), "text");
  ASSERT_FALSE(written);
  // The write fails with ENOENT, and the removed folder is not recreated.
  EXPECT_EQ(written.error(), "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(dir_ / "gone"));
}

}  // namespace
}  // namespace inkharbor
