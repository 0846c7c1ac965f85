// The self-test against a practice centre running in this process on a free loopback port,
// with short time limits.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "assessment_store.h"
#include "http_server.h"
#include "library/daily_backup.h"
#include "library/replace_file.h"
#include "options.h"
#include "selftest/sample_request.h"
#include "selftest/selftest_run.h"
#include "service.h"
#include "spelling.h"

namespace inkharbor {
namespace {

using namespace std::chrono_literals;

// A practice centre with fast assessments (or the given ending), serving on its own thread.
class PracticeCentre {
 public:
  // Members are initialised in the order they are declared, and each uses the ones before it: the
  // spell checker feeds the assessor, the store and assessor feed the service, and the service
  // sits behind the HTTP server.
  explicit PracticeCentre(centre::Ending ending = centre::Ending::Done)
      : spelling_(inkharbor::centre::CentreOptions{}.dictionaries,
                  inkharbor::centre::CentreOptions{}.commonWords),
        store_({100ms, 100ms, ending, "refused"}, centre::Clock::now),
        assessor_(spelling_),
        service_({}, store_, assessor_),
        server_(service_) {
    // Binding port 0 lets the system pick a free port, and bind returns the one it chose for
    // base().
    server_.setKeepAliveSeconds(0);
    port_ = server_.bind(0);
    thread_ = std::thread([this] { server_.serve(); });
  }
  // stop comes before join so that serve returns and the thread can finish.
  ~PracticeCentre() {
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/v1/"; }

 private:
  centre::SpellChecker spelling_;
  centre::AssessmentStore store_;
  centre::Assessor assessor_;
  centre::CentreService service_;
  centre::HttpServer server_;
  int port_ = 0;
  std::thread thread_;
};

class Selftest : public ::testing::Test {
 protected:
  // Every test shares one real client. The second timing value is the wait limit that the queued
  // test lowers to 1 s. The library check uses the real atomic replace and a backup with a fixed
  // date, so its output line is the same on every run.
  Selftest() : client_(std::move(HttpClient::create({}).value())) {
    setup_.client = client_.get();
    setup_.timing = {100ms, 3s};
    setup_.library.replaceFileAtomically = replaceFileAtomically;
    setup_.library.makeDailyBackup = [](const std::filesystem::path& library,
                                        const std::filesystem::path& backups) {
      makeDailyBackup(library, backups, "2026-01-01");
    };
  }

  // Runs the self-test with args, checks its exit status, and returns what it printed, one entry
  // per line.
  std::vector<std::string> run(std::vector<std::string> args, int expectedStatus) {
    std::ostringstream out;
    EXPECT_EQ(runSelftestWith(args, setup_, out), expectedStatus);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<HttpClient> client_;
  SelftestSetup setup_;
};

// Five lines on success: submit, assessment, history, library and the verdict. Prefix and
// substring checks cover the parts that change between runs, such as the assessment id and the
// time taken.
TEST_F(Selftest, PassesAgainstAWorkingCentre) {
  PracticeCentre centre;
  std::vector<std::string> lines = run({centre.base()}, 0);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind("ok   submit: HTTP Ok(202) \xC2\xB7 asm-", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("ok   assessment: done in ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("s \xC2\xB7 overall {"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find(" issues"), std::string::npos);
  EXPECT_EQ(lines[2], "ok   history: HTTP Ok(200) \xC2\xB7 1 item(s)");
  EXPECT_EQ(lines[3], "ok   library round trip: 64 bytes, 1 backup");
  EXPECT_EQ(lines[4], "selftest passed");
}

TEST_F(Selftest, ABaseWithoutTheSlashReachesTheSamePaths) {
  PracticeCentre centre;
  std::string base = centre.base();
  base.pop_back();
  EXPECT_EQ(run({base}, 0).back(), "selftest passed");
}

// Nothing is expected to listen on port 9. There is no assessment line because nothing was
// submitted to poll, and the library check is local, so it still passes.
TEST_F(Selftest, NoServiceFailsTheCentreChecksButNotTheLibrary) {
  std::vector<std::string> lines = run({"http://127.0.0.1:9/api/v1/"}, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "FAIL submit: HTTP Err(\"network\") \xC2\xB7 ",
                       "FAIL history: HTTP Err(\"network\") \xC2\xB7 0 item(s)",
                       "ok   library round trip: 64 bytes, 1 backup", "selftest FAILED"}));
}

// The relay refuses plain http to a public host before connecting, and the self-test prints that
// code on both centre lines.
TEST_F(Selftest, PlainHttpToAPublicHostIsRefusedByTheRelay) {
  std::vector<std::string> lines = run({"http://centre.example.uz/api/v1/"}, 1);
  EXPECT_EQ(lines[0], "FAIL submit: HTTP Err(\"insecure_url\") \xC2\xB7 ");
  EXPECT_EQ(lines[1], "FAIL history: HTTP Err(\"insecure_url\") \xC2\xB7 0 item(s)");
}

// With a 1 s limit the line reports the limit in whole seconds.
TEST_F(Selftest, AnAssessmentThatStaysQueuedFailsAfterTheLimit) {
  PracticeCentre centre(centre::Ending::StayQueued);
  setup_.timing = {100ms, 1s};
  std::vector<std::string> lines = run({centre.base()}, 1);
  EXPECT_EQ(lines[1], "FAIL assessment: still queued after 1 s");
}

TEST_F(Selftest, AFailedAssessmentFailsItsLine) {
  PracticeCentre centre(centre::Ending::FailWithoutCode);
  std::vector<std::string> lines = run({centre.base()}, 1);
  EXPECT_EQ(lines[1].rfind("FAIL assessment: failed in ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("overall null \xC2\xB7 0 issues"), std::string::npos) << lines[1];
}

// The run makes its temporary folder inside temporaryRoot and removes it even when the centre
// checks fail.
TEST_F(Selftest, LeavesNoTemporaryFolderBehind) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "selftest-root-test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directory(root);
  setup_.temporaryRoot = root;
  run({"http://127.0.0.1:9/api/v1/"}, 1);
  EXPECT_TRUE(std::filesystem::is_empty(root));
  std::filesystem::remove_all(root);
}

// A temporary directory that is missing or is not a folder fails the library check with the
// reason, and nothing is made in its place.
TEST_F(Selftest, AnUnusableTemporaryDirectoryFailsTheLibraryCheck) {
  std::filesystem::path scratch = std::filesystem::temp_directory_path() / "selftest-tmpdir-test";
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directory(scratch);
  std::ofstream(scratch / "file") << "not a folder";
  struct RootCase {
    std::filesystem::path root;
    const char* reason;
  };
  for (const RootCase& c : {RootCase{scratch / "missing", "No such file or directory (os error 2)"},
                            RootCase{scratch / "file", "Not a directory (os error 20)"}}) {
    setup_.temporaryRoot = c.root;
    std::vector<std::string> lines = run({"http://127.0.0.1:9/api/v1/"}, 1);
    // Four lines: both centre checks fail on the closed port, and the library line carries the
    // reason the root cannot be used.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2],
              "FAIL library round trip: 0 bytes, 0 backup \xC2\xB7 no temporary folder in " +
                  c.root.string() + ": " + c.reason);
    EXPECT_EQ(lines[3], "selftest FAILED");
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "missing"));
  std::filesystem::remove_all(scratch);
}

// The sample essay and its request are fixed: the essay length, the word count and the order of
// the leading members are all pinned. newUuidV4 follows the version 4 layout: 36 characters, the
// version digit 4 at index 14, and a variant digit of 8, 9, a or b at index 19.
TEST(SelftestSample, IsTheDocumentedEssayAndRequest) {
  EXPECT_EQ(std::string(kSampleEssay).size(), 747u);
  nlohmann::ordered_json request = sampleSubmission("r");
  EXPECT_EQ(request["word_count"], 122);
  EXPECT_EQ(
      request.dump().rfind(R"({"client_ref":"r","mode":"quick","exam":"cefr","task":"essay",)", 0),
      0u);
  std::string id = newUuidV4();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
}

}  // namespace
}  // namespace inkharbor
