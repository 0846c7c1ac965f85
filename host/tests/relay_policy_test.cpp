#include <gtest/gtest.h>

#include "relay/centre_request.h"
#include "startup/bridge_message.h"

namespace inkharbor {
namespace {

// Trailing fields left out of a row are value-initialised to nullptr, so error rows give only the
// method, the URL and the code.
struct PolicyCase {
  const char* method;
  const char* url;
  const char* error;       // nullptr when the call passes its checks
  const char* sentTo;      // the URL connected to, when it passes
  const char* hostHeader;  // nullptr when no Host header is added
};

class CentrePolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(CentrePolicy, DecidesTheTargetOrTheError) {
  const PolicyCase& expected = GetParam();
  Result<HttpRequest> request = prepareCentreRequest({expected.method, expected.url, nullptr, {}});
  if (expected.error) {
    ASSERT_FALSE(request);
    EXPECT_EQ(request.error(), expected.error);
    return;
  }
  ASSERT_TRUE(request) << request.error();
  EXPECT_EQ(request.value().target.url, expected.sentTo);
  // value_or with a sentinel text lets a missing Host header and a nullptr expectation compare
  // equal.
  EXPECT_EQ(request.value().target.hostHeader.value_or("(none)"),
            expected.hostHeader ? expected.hostHeader : "(none)");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CentrePolicy,
    testing::Values(
        PolicyCase{"GET", "https://centre.uz/api/v1/writer/assessments/", "bad_url"},
        PolicyCase{"GET", "https://centre.uz/api/v1/public/apps/writer/assessments/", nullptr,
                   "https://centre.uz/api/v1/public/apps/writer/assessments/"},
        PolicyCase{"GET", "http://centre.uz/api/v1/public/apps/x", "insecure_url"},
        PolicyCase{"GET", "http://127.0.0.2/public/apps/x", "insecure_url"},
        PolicyCase{"GET", "http://127.0.0.1:8000/public/apps/x", nullptr,
                   "http://127.0.0.1:8000/public/apps/x"},
        PolicyCase{"POST", "HTTP://LocalHost:8000/public/apps/x", nullptr,
                   "http://127.0.0.1:8000/public/apps/x", "localhost:8000"},
        PolicyCase{"POST", "http://localhost/public/apps/x", nullptr,
                   "http://127.0.0.1/public/apps/x", "localhost"},
        PolicyCase{"POST", "https://school.localhost:8443/public/apps/x", nullptr,
                   "https://127.0.0.1:8443/public/apps/x", "school.localhost:8443"},
        PolicyCase{"GET", "http://[::1]:8000/public/apps/x", nullptr,
                   "http://[::1]:8000/public/apps/x"},
        PolicyCase{"GET", "http://[0::1]/public/apps/x", nullptr, "http://[::1]/public/apps/x"},
        PolicyCase{"GET", "http://0x7f.1/public/apps/x", nullptr, "http://127.0.0.1/public/apps/x"},
        PolicyCase{"GET", "http://localhost.evil.com/public/apps/x", "insecure_url"},
        PolicyCase{"GET", "ftp://127.0.0.1/public/apps/x", "bad_url"},
        PolicyCase{"GET", "ws://127.0.0.1/public/apps/x", "bad_url"},
        PolicyCase{"GET", "not a url /public/apps/", "bad_url"},
        PolicyCase{"GET", "https://centre.uz/public/apps/../x", "bad_url"},
        PolicyCase{"post", "https://centre.uz/public/apps/x", "bad_method"},
        PolicyCase{"PUT", "https://centre.uz/public/apps/x", "bad_method"},
        PolicyCase{"PUT", "https://centre.uz/x", "bad_url"},
        PolicyCase{"PUT", "http://centre.uz/public/apps/x", "insecure_url"}));

// Headers come in a fixed order: Accept, then Idempotency-Key, then Content-Type when there is a
// body. The body is compact JSON.
TEST(CentreRequest, CarriesAcceptIdempotencyAndAJsonBody) {
  Result<HttpRequest> request = prepareCentreRequest(
      {"POST", "https://centre.uz/public/apps/x", {{"a", 1}}, std::string("key-1")});
  ASSERT_TRUE(request);
  using Headers = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(request.value().headers, (Headers{{"Accept", "application/json"},
                                              {"Idempotency-Key", "key-1"},
                                              {"Content-Type", "application/json"}}));
  EXPECT_EQ(request.value().body, R"({"a":1})");
}

// The page's submission, from the message the page posts to the body the centre receives:
// the members keep the order the centre's documentation gives, not the order of their names.
TEST(CentreRequest, ASubmissionFromThePageKeepsItsMemberOrder) {
  const std::string body =
      R"({"client_ref":"c-1","mode":"quick","exam":"cefr","task":"essay","prompt":"Why?",)"
      R"("text":"Because.","word_count":1,"minutes_used":3,"time_limit_minutes":40,)"
      R"("feedback_language":"uz"})";
  // The body text is spliced unchanged into the message, so any reordering by the parse or by the
  // request would make the final equality fail.
  Result<BridgeMessage> message = parseBridgeMessage(
      R"({"kind":"command","name":"centre_call","args":{"method":"POST",)"
      R"("url":"https://centre.uz/api/v1/public/apps/writer/assessments/","body":)" +
      body + R"(,"idempotency":"c-1"}})");
  ASSERT_TRUE(message);
  Result<HttpRequest> request = prepareCentreRequest(readCentreCall(message.value().args));
  ASSERT_TRUE(request) << request.error();
  EXPECT_EQ(request.value().body, body);
}

// With a null body only the Accept header remains, and body tests false instead of holding an
// empty string.
TEST(CentreRequest, NullBodyMeansNoBodyAndNoContentType) {
  Result<HttpRequest> request =
      prepareCentreRequest({"POST", "https://centre.uz/public/apps/x", nullptr, {}});
  ASSERT_TRUE(request);
  EXPECT_FALSE(request.value().body);
  EXPECT_EQ(request.value().headers.size(), 1u);
}

// A key holding CR LF would end the header line and start another, so it is refused. The code is
// "network", not one of the URL or method codes.
TEST(CentreRequest, AnIdempotencyKeyThatCannotBeAHeaderIsANetworkFailure) {
  Result<HttpRequest> request = prepareCentreRequest(
      {"POST", "https://centre.uz/public/apps/x", nullptr, std::string("a\r\nX-Evil: 1")});
  ASSERT_FALSE(request);
  EXPECT_EQ(request.error(), "network");
}

// Redirect targets need only pass the scheme rules, not the /public/apps/ path. A localhost target
// keeps its Host header, and text that is not a URL is refused.
TEST(CentreRedirects, FollowOnlyTargetsThatPassTheSchemePolicy) {
  EXPECT_TRUE(centreRedirectTarget("https://elsewhere.uz/any/path"));
  EXPECT_TRUE(centreRedirectTarget("http://127.0.0.1:9/x"));
  EXPECT_EQ(centreRedirectTarget("http://localhost:9/x")->hostHeader, "localhost:9");
  EXPECT_FALSE(centreRedirectTarget("http://elsewhere.uz/public/apps/x"));
  EXPECT_FALSE(centreRedirectTarget("ftp://127.0.0.1/x"));
  EXPECT_FALSE(centreRedirectTarget("::"));
}

}  // namespace
}  // namespace inkharbor
