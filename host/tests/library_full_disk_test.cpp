// A save on a full filesystem: the previous library must survive and the page must learn why
// the save failed. Uses a real size-limited filesystem, so it needs the right to mount one.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include "library_test_support.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::fakeEnvironment;
using testing_support::readText;
using testing_support::TempDir;

constexpr const char* kFilesystemSize = "size=256k";

class FullDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    if (::mount("tmpfs", mountPoint_.path().c_str(), "tmpfs", 0, kFilesystemSize) != 0) {
      GTEST_SKIP() << "cannot mount a size-limited filesystem here";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount(mountPoint_.path().c_str());
  }
  fs::path library() const { return mountPoint_ / "writer-library.json"; }

  TempDir mountPoint_;
  bool mounted_ = false;
  LibraryStore store_{fakeEnvironment({{"INKHARBOR_WRITER_DIR", mountPoint_.path().string()}})};
};

std::string jsonOfSize(size_t bytes) {
  return "\"" + std::string(bytes - 2, 'x') + "\"";
}

TEST_F(FullDiskTest, KeepsThePreviousLibraryAndReportsTheFailure) {
  std::string previous = jsonOfSize(100 * 1024);
  ASSERT_TRUE(store_.save(previous));
  Result<Done> tooBig = store_.save(jsonOfSize(200 * 1024));
  ASSERT_FALSE(tooBig);
  EXPECT_EQ(tooBig.error(), "No space left on device (os error 28)");
  EXPECT_EQ(readText(library()), previous);
  EXPECT_FALSE(fs::exists(mountPoint_ / ("writer-library." + std::to_string(::getpid()) + ".tmp")))
      << "the half-written temporary file still fills the disk";
  // The failure leaves the filesystem usable: a smaller library still fits.
  EXPECT_TRUE(store_.save(jsonOfSize(20 * 1024)));
}

}  // namespace
}  // namespace inkharbor
