// The relay against real servers on loopback addresses.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "loopback_server.h"
#include "relay/centre_call.h"

namespace inkharbor {
namespace {

using testing_support::httpResponse;
using testing_support::LoopbackServer;
using testing_support::ReceivedRequest;
using testing_support::Reply;
using namespace std::chrono_literals;

// The connect limit is fixed at 2 s and only the overall limit varies; the failure tests pass 400
// ms so that a silent server ends the call quickly.
std::unique_ptr<HttpClient> makeClient(std::chrono::milliseconds overall = 5000ms) {
  ClientSettings settings;
  settings.connectTimeout = 2000ms;
  settings.overallTimeout = overall;
  return std::move(HttpClient::create(settings)).value();
}

// The default path always contains /public/apps/; the policy tests show that a centre URL without
// it is refused as bad_url.
std::string local(const LoopbackServer& server, std::string_view path = "/public/apps/x") {
  return "http://127.0.0.1:" + std::to_string(server.port()) + std::string(path);
}

// Sends one call through the relay and blocks until its answer. The body defaults to JSON null,
// which the null-body test shows sends no body, and an empty key means no Idempotency-Key header.
Result<nlohmann::ordered_json> call(HttpClient& client, std::string method, std::string url,
                                    nlohmann::ordered_json body = nullptr,
                                    std::optional<std::string> idempotency = {}) {
  return performCentreCallAndWait(
      client, {std::move(method), std::move(url), std::move(body), std::move(idempotency)});
}

// Wraps a whole HTTP response built by httpResponse in the Reply the loopback server writes back.
Reply answerWith(int status, std::string_view contentType, std::string_view body) {
  return Reply{httpResponse(status, contentType, body)};
}

// One row: the status, content type and raw body the server sends, and the relay's expected answer
// written as JSON text; name becomes the test's name.
struct AnswerCase {
  const char* name;
  int status;
  const char* contentType;
  std::string body;
  const char* answer;
};

class RelayAnswers : public testing::TestWithParam<AnswerCase> {};

// The relay answers with an object holding the status and the parsed body. The rows show that an
// empty body, a text/html body and a cut-short JSON body each become null rather than an error,
// that the latin1 row's body comes back as UTF-8, and that a leading byte-order mark is skipped.
TEST_P(RelayAnswers, PassStatusAndParsedBodyBack) {
  const AnswerCase& c = GetParam();
  LoopbackServer server(
      [&](const ReceivedRequest&) { return answerWith(c.status, c.contentType, c.body); });
  auto client = makeClient();
  Result<nlohmann::ordered_json> answer = call(*client, "GET", local(server));
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer.value(), nlohmann::ordered_json::parse(c.answer));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RelayAnswers,
    testing::Values(AnswerCase{"ok", 200, "application/json",
                               R"({"success":true,"data":{"id":"a1"}})",
                               R"({"status":200,"body":{"success":true,"data":{"id":"a1"}}})"},
                    AnswerCase{"accepted", 202, "application/json", R"({"data":{"id":"a1"}})",
                               R"({"status":202,"body":{"data":{"id":"a1"}}})"},
                    AnswerCase{"no_content", 204, "", "", R"({"status":204,"body":null})"},
                    AnswerCase{"html_502", 502, "text/html",
                               "<html><body>Bad gateway</body></html>",
                               R"({"status":502,"body":null})"},
                    AnswerCase{"json_404", 404, "application/json", R"({"code":"not_found"})",
                               R"({"status":404,"body":{"code":"not_found"}})"},
                    AnswerCase{"truncated", 200, "application/json", R"({"data":)",
                               R"({"status":200,"body":null})"},
                    AnswerCase{"latin1", 200, "application/json; charset=iso-8859-1", "\"caf\xE9\"",
                               "{\"status\":200,\"body\":\"caf\xC3\xA9\"}"},
                    AnswerCase{"bom", 200, "application/json", "\xEF\xBB\xBF[1]",
                               R"({"status":200,"body":[1]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A 202 with an empty body is enough for success; the checks are on what the server received. The
// body is compact and keeps the insertion order of the ordered_json object (b before a), and the
// Host header includes the port.
TEST(RelayRequest, SendsTheHeadersAndTheCompactBody) {
  LoopbackServer server([](const ReceivedRequest&) { return answerWith(202, "", ""); });
  auto client = makeClient();
  ASSERT_TRUE(call(*client, "POST", local(server), {{"b", "x y"}, {"a", 1}}, "key-7"));
  ReceivedRequest sent = server.requests().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/public/apps/x");
  EXPECT_EQ(sent.headers["accept"], "application/json");
  EXPECT_EQ(sent.headers["idempotency-key"], "key-7");
  EXPECT_EQ(sent.headers["content-type"], "application/json");
  EXPECT_EQ(sent.headers["user-agent"], "InkharborWriter/2.0.0 (linux)");
  EXPECT_EQ(sent.headers["host"], "127.0.0.1:" + std::to_string(server.port()));
  EXPECT_EQ(sent.body, R"({"b":"x y","a":1})");
}

// A null body leaves out both the body and Content-Type, and with no key given there is no
// Idempotency-Key either.
TEST(RelayRequest, NullBodySendsNoBodyAndNoContentType) {
  LoopbackServer server([](const ReceivedRequest&) { return answerWith(200, "", "{}"); });
  auto client = makeClient();
  ASSERT_TRUE(call(*client, "POST", local(server), nullptr));
  ReceivedRequest sent = server.requests().at(0);
  EXPECT_EQ(sent.headers.count("content-type"), 0u);
  EXPECT_EQ(sent.body, "");
  EXPECT_EQ(sent.headers.count("idempotency-key"), 0u);
}

// The method does not decide whether a body is sent: a GET given a JSON array sends it as [1,2].
TEST(RelayRequest, AGetCarriesABodyWhenGivenOne) {
  LoopbackServer server([](const ReceivedRequest&) { return answerWith(200, "", "{}"); });
  auto client = makeClient();
  ASSERT_TRUE(call(*client, "GET", local(server), {1, 2}));
  EXPECT_EQ(server.requests().at(0).method, "GET");
  EXPECT_EQ(server.requests().at(0).body, "[1,2]");
}

TEST(RelayRequest, LocalhostGoesToTheIpv4LoopbackWithItsHostHeader) {
  LoopbackServer server([](const ReceivedRequest&) { return answerWith(200, "", "{}"); });
  auto client = makeClient();
  std::string port = std::to_string(server.port());
  Result<nlohmann::ordered_json> answer =
      call(*client, "GET", "HTTP://LocalHost:" + port + "/public/apps/x");
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(server.requests().at(0).headers["host"], "localhost:" + port);
}

// An IPv6 literal is connected to as given, and the Host header keeps its brackets and port.
TEST(RelayRequest, Ipv6LoopbackIsReachedWithoutRewrite) {
  LoopbackServer server([](const ReceivedRequest&) { return answerWith(200, "", "{}"); },
                        /*ipv6=*/true);
  auto client = makeClient();
  std::string port = std::to_string(server.port());
  Result<nlohmann::ordered_json> answer =
      call(*client, "GET", "http://[::1]:" + port + "/public/apps/x");
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(server.requests().at(0).headers["host"], "[::1]:" + port);
}

// The server writes nothing back, so the 400 ms overall limit ends the call and the relay reports
// "timeout".
TEST(RelayFailures, ASilentServerTimesOut) {
  LoopbackServer server([](const ReceivedRequest&) { return Reply{"", true}; });
  auto client = makeClient(400ms);
  Result<nlohmann::ordered_json> answer = call(*client, "GET", local(server));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "timeout");
}

// Once the headers have arrived, running out of time partway through the body counts as "network",
// not "timeout": the response promises 100 bytes and sends 11.
TEST(RelayFailures, ABodyCutOffByTheTimeLimitIsANetworkFailure) {
  LoopbackServer server([](const ReceivedRequest&) {
    return Reply{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"partial\":", true};
  });
  auto client = makeClient(400ms);
  Result<nlohmann::ordered_json> answer = call(*client, "GET", local(server));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "network");
}

// The server is destroyed at the end of the inner block, so its port should have no listener. A
// refused connection must fail at once rather than wait out the 2 s connect limit, which the
// under-1 s bound checks.
TEST(RelayFailures, AClosedPortFailsQuicklyWithNetwork) {
  int port;
  {
    LoopbackServer server([](const ReceivedRequest&) { return Reply{}; });
    port = server.port();
  }
  auto client = makeClient();
  auto started = std::chrono::steady_clock::now();
  Result<nlohmann::ordered_json> answer =
      call(*client, "GET", "http://127.0.0.1:" + std::to_string(port) + "/public/apps/x");
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "network");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

// A reply that does not start with an HTTP status line is mapped to "network", the same code as a
// reset connection.
TEST(RelayFailures, AConnectionResetIsANetworkFailure) {
  LoopbackServer server([](const ReceivedRequest&) { return Reply{"garbage\r\n\r\n"}; });
  auto client = makeClient();
  Result<nlohmann::ordered_json> answer = call(*client, "GET", local(server));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "network");
}

// One client runs two calls at once. The asynchronous call to the silent server starts first, and
// the blocking call to the quick server still succeeds while it is pending. The slow call then
// ends with "timeout" once its 1500 ms limit passes, and its callback fills the promise.
TEST(RelayConcurrency, CallsOverlapAndAnswerInAnyOrder) {
  LoopbackServer silent([](const ReceivedRequest&) { return Reply{"", true}; });
  LoopbackServer quick([](const ReceivedRequest&) { return answerWith(200, "", "{}"); });
  auto client = makeClient(1500ms);
  std::promise<std::string> slowDone;
  performCentreCall(
      *client, {"GET", local(silent), nullptr, {}},
      [&](Result<nlohmann::ordered_json> r) { slowDone.set_value(r ? "ok" : r.error()); });
  Result<nlohmann::ordered_json> fast = call(*client, "GET", local(quick));
  ASSERT_TRUE(fast);
  std::future<std::string> slow = slowDone.get_future();
  // The slow call must still be pending when the fast one has already returned.
  EXPECT_EQ(slow.wait_for(0ms), std::future_status::timeout);
  EXPECT_EQ(slow.get(), "timeout");
}

// A 303 makes the relay follow the Location to another loopback server and retry as GET, dropping
// the POST body and Content-Type. The answer is the final server's status and body.
TEST(RelayRedirects, FollowsALoopbackRedirectAndTurnsPostIntoGet) {
  LoopbackServer target([](const ReceivedRequest&) { return answerWith(200, "", "[\"moved\"]"); });
  std::string location = local(target, "/elsewhere");
  LoopbackServer origin([&](const ReceivedRequest&) {
    return Reply{httpResponse(303, "", "", "Location: " + location + "\r\n")};
  });
  auto client = makeClient();
  Result<nlohmann::ordered_json> answer = call(*client, "POST", local(origin), {{"a", 1}}, "k");
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer.value(), nlohmann::ordered_json::parse(R"({"status":200,"body":["moved"]})"));
  ReceivedRequest followed = target.requests().at(0);
  EXPECT_EQ(followed.method, "GET");
  EXPECT_EQ(followed.body, "");
  EXPECT_EQ(followed.headers.count("content-type"), 0u);
}

// Unlike 303, a 307 repeats the same method and body at the new location.
TEST(RelayRedirects, A307KeepsTheMethodAndBody) {
  LoopbackServer target([](const ReceivedRequest&) { return answerWith(200, "", "{}"); });
  std::string location = local(target, "/again");
  LoopbackServer origin([&](const ReceivedRequest&) {
    return Reply{httpResponse(307, "", "", "Location: " + location + "\r\n")};
  });
  auto client = makeClient();
  ASSERT_TRUE(call(*client, "POST", local(origin), {{"a", 1}}));
  EXPECT_EQ(target.requests().at(0).method, "POST");
  EXPECT_EQ(target.requests().at(0).body, R"({"a":1})");
}

// The Location is plain http to a host that is not loopback, which the redirect rules refuse. The
// 302 itself is therefore returned with a null body, as a success and not a failure.
TEST(RelayRedirects, ARedirectToPlainHttpOnAnotherHostIsNotFollowed) {
  LoopbackServer origin([](const ReceivedRequest&) {
    return Reply{httpResponse(302, "text/html", "<a>moved</a>",
                              "Location: http://example.com/public/apps/x\r\n")};
  });
  auto client = makeClient();
  Result<nlohmann::ordered_json> answer = call(*client, "POST", local(origin), {{"essay", "text"}});
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer.value(), nlohmann::ordered_json::parse(R"({"status":302,"body":null})"));
}

// The server redirects to itself. self is filled in after construction because the port is known
// only then, and the handler reads it by reference at request time.
TEST(RelayRedirects, AnEndlessRedirectLoopIsANetworkFailure) {
  std::string self;
  LoopbackServer origin([&](const ReceivedRequest&) {
    return Reply{httpResponse(302, "", "", "Location: " + self + "\r\n")};
  });
  self = local(origin);
  auto client = makeClient();
  Result<nlohmann::ordered_json> answer = call(*client, "GET", self);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "network");
  // Eleven requests arrive, the first plus ten redirects that were followed, before the relay
  // gives up with "network".
  EXPECT_EQ(origin.requests().size(), 11u);
}

}  // namespace
}  // namespace inkharbor
