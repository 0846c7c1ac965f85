// The centre as a real HTTP service: the executable started on a free port, spoken to over
// the loopback address.

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "example_essay.h"

namespace inkharbor::centre {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A port nothing listens on: bound once by the kernel's choice, then released.
int freePort() {
  // Binding to port 0 on loopback, with sin_port left zero by the value-initialised struct, lets
  // the kernel choose a port. getsockname then reads which one it chose.
  int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  // The probe is closed before returning so that the centre's own bind can take the port.
  close(probe);
  return ntohs(address.sin_port);
}

// The centre executable with the given options, stopped when the test ends.
class RunningCentre {
 public:
  explicit RunningCentre(std::vector<std::string> options) : port_(freePort()) {
    // The executable path and the port go first, so argv[0] is the program and the test's options
    // follow.
    options.insert(options.begin(), {CENTRE_EXECUTABLE, "--port", std::to_string(port_)});
    pid_ = fork();
    // This runs in the child. The argv pointers point into options, which stays alive because
    // execv replaces the process. stdout goes to /dev/null so that the centre's prints do not mix
    // into test output.
    if (pid_ == 0) {
      std::vector<char*> argv;
      for (std::string& option : options) argv.push_back(option.data());
      argv.push_back(nullptr);
      freopen("/dev/null", "w", stdout);
      execv(argv[0], argv.data());
      // Reached only if execv fails. _exit skips the atexit handlers and stdio buffers copied from
      // the parent.
      _exit(127);
    }
    // The constructor returns once the centre answers, or after 200 tries with 20 ms pauses.
    waitUntilListening();
  }
  // SIGTERM and then waitpid, so the child is reaped before the next test starts another one.
  ~RunningCentre() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  // Each call builds a fresh client. The 5 s read timeout can be shortened for the silent
  // scenario.
  httplib::Client client(std::chrono::milliseconds readTimeout = 5000ms) const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(readTimeout);
    return c;
  }

 private:
  void waitUntilListening() {
    for (int i = 0; i < 200; ++i) {
      httplib::Client probe("127.0.0.1", port_);
      probe.set_connection_timeout(0, 50000);
      probe.set_read_timeout(0, 50000);
      if (probe.Get("/")) return;
      auto error = probe.Get("/").error();
      // A read error means the connection was accepted but no reply came. The --silent centre
      // looks like this, so it still counts as listening.
      if (error == httplib::Error::Read) return;  // listening but silent
      std::this_thread::sleep_for(20ms);
    }
  }

  int port_;
  pid_t pid_ = -1;
};

// A quick CEFR essay submission; only client_ref varies.
std::string submission(const std::string& ref) {
  return json{{"client_ref", ref},
              {"mode", "quick"},
              {"exam", "cefr"},
              {"task", "essay"},
              {"prompt", testing::kExamplePrompt},
              {"text", testing::kExampleEssay},
              {"word_count", 300},
              {"feedback_language", "uz"}}
      .dump();
}

const char kCollection[] = "/api/v1/public/apps/writer/assessments/";

// Submits the example essay and reads the assessment once it should be done.
json finishedAssessment(const RunningCentre& centre) {
  // Needs a centre started with short --queued-ms and --running-ms, because the 150 ms sleep
  // assumes both stages end within it. Returns null if the create is not 202 or the read fails.
  httplib::Client client = centre.client();
  httplib::Headers headers{{"Idempotency-Key", "k1"}};
  auto created = client.Post(kCollection, headers, submission("k1"), "application/json");
  if (!created || created->status != 202) return nullptr;
  std::string id = json::parse(created->body)["data"]["id"];
  std::this_thread::sleep_for(150ms);
  auto done = client.Get(std::string(kCollection) + id + "/");
  return done ? json::parse(done->body)["data"] : json(nullptr);
}

// Also checks that the history, asked with limit=5, holds just this one assessment.
TEST(CentreOverHttp, WalksAnAssessmentToItsResult) {
  RunningCentre centre({"--queued-ms", "50", "--running-ms", "50"});
  json data = finishedAssessment(centre);
  ASSERT_TRUE(data.is_object()) << data;
  EXPECT_EQ(data["status"], "done");
  EXPECT_EQ(data["result"]["overall"]["scale"], "cefr");
  auto history = centre.client().Get(std::string(kCollection) + "?limit=5");
  ASSERT_TRUE(history);
  EXPECT_EQ(json::parse(history->body)["data"].size(), 1u);
}

// A grammar dictionary path that does not exist must not stop the assessment from finishing.
TEST(CentreOverHttp, AssessesWithoutTheGrammarDictionary) {
  RunningCentre centre({"--queued-ms", "50", "--running-ms", "50", "--grammar-dictionary",
                        "/nonexistent/link-grammar/dictionary"});
  json data = finishedAssessment(centre);
  ASSERT_TRUE(data.is_object()) << data;
  EXPECT_EQ(data["status"], "done");
  EXPECT_EQ(data["result"]["overall"]["scale"], "cefr");
}

TEST(CentreOverHttp, RejectFirstAnswers503BeforeAccepting) {
  RunningCentre centre({"--reject-first", "1"});
  httplib::Client client = centre.client();
  EXPECT_EQ(client.Post(kCollection, submission("a"), "application/json")->status, 503);
  // The same body is sent twice. With --reject-first 1, only the first is refused.
  EXPECT_EQ(client.Post(kCollection, submission("a"), "application/json")->status, 202);
}

TEST(CentreOverHttp, NotFoundScenarioAnswers404) {
  RunningCentre centre({"--not-found"});
  auto answer = centre.client().Get(kCollection);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 404);
}

TEST(CentreOverHttp, HtmlErrorScenarioAnswersAPage) {
  RunningCentre centre({"--html-error"});
  auto answer = centre.client().Get(kCollection);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 500);
  EXPECT_NE(answer->get_header_value("Content-Type").find("text/html"), std::string::npos);
}

TEST(CentreOverHttp, SilentScenarioAcceptsAndNeverAnswers) {
  RunningCentre centre({"--silent"});
  // The 300 ms read timeout ends the test quickly. The connection is accepted, so the failure is a
  // Read error rather than a connect error.
  httplib::Client client = centre.client(300ms);
  auto answer = client.Get(kCollection);
  EXPECT_FALSE(answer);
  EXPECT_EQ(answer.error(), httplib::Error::Read);
}

}  // namespace
}  // namespace inkharbor::centre
