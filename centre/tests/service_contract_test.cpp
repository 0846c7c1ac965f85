// The centre's contract through its request handler, with a clock the tests move.

#include <gtest/gtest.h>

#include "example_essay.h"
#include "options.h"
#include "service.h"

namespace inkharbor::centre {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Wires a store, an assessor and the service to a clock that returns now_. Tests move time by
// adding to now_ instead of sleeping.
class ServiceContract : public ::testing::Test {
 protected:
  void SetUp() override { start({}, {}); }

  // Rebuilds all three parts, dropping the earlier store and its assessments. Tests call it again
  // to change faults or lifecycle. Queued and running are forced to 1 s and 2 s whatever the
  // caller passed.
  void start(Faults faults, LifecycleSettings lifecycle) {
    lifecycle.queued = 1000ms;
    lifecycle.running = 2000ms;
    // The lambda captures this, so the store reads the current now_ each time it asks for the
    // time.
    store_ = std::make_unique<AssessmentStore>(lifecycle, [this] { return now_; });
    assessor_ = std::make_unique<Assessor>(spelling());
    service_ = std::make_unique<CentreService>(
        faults, *store_, *assessor_, [this](const std::string& line) { logged_.push_back(line); });
  }

  static SpellChecker& spelling() {
    // Static, so the dictionaries load once for every test.
    static SpellChecker checker(CentreOptions{}.dictionaries, CentreOptions{}.commonWords);
    return checker;
  }

  static json submission(std::string ref = "ref-1", std::string text = testing::kExampleEssay) {
    return {{"client_ref", ref},
            {"mode", "full"},
            {"exam", "ielts_academic"},
            {"task", "task2"},
            {"prompt", testing::kExamplePrompt},
            {"text", text},
            {"word_count", 300},
            {"feedback_language", "en"}};
  }

  std::pair<int, json> call(std::string method, std::string path, const json& body = nullptr,
                            std::map<std::string, std::string> query = {}) {
    ServiceAnswer answer =
        service_->handle({method, path, std::move(query), "", body.is_null() ? "" : body.dump()});
    // Parsed without throwing. A body that is not JSON comes back as a JSON string, so HTML pages
    // can still be inspected.
    json parsed = json::parse(answer.body, nullptr, false);
    return {answer.status, parsed.is_discarded() ? json(answer.body) : parsed};
  }

  std::pair<int, json> submit(const json& body) {
    return call("POST", std::string(kAssessmentsPath), body);
  }

  std::pair<int, json> statusOf(const std::string& id) {
    return call("GET", std::string(kAssessmentsPath) + id + "/");
  }

  Clock::time_point now_ = Clock::time_point(std::chrono::hours(490000));
  std::unique_ptr<AssessmentStore> store_;
  std::unique_ptr<Assessor> assessor_;
  std::unique_ptr<CentreService> service_;
  std::vector<std::string> logged_;
};

TEST_F(ServiceContract, CreateAnswers202WithIdStatusAndPosition) {
  auto [status, body] = submit(submission());
  EXPECT_EQ(status, 202);
  EXPECT_EQ(body["success"], true);
  EXPECT_FALSE(body["data"]["id"].get<std::string>().empty());
  EXPECT_EQ(body["data"]["status"], "queued");
  EXPECT_EQ(body["data"]["position"], 1);
  EXPECT_EQ(submit(submission("ref-2")).second["data"]["position"], 2);
}

TEST_F(ServiceContract, LogsEachSubmissionsMembersInTheOrderTheyArrived) {
  // The first call sends no body, which is logged as "?" with a note. The second line lists the
  // members in the order they appear in the raw JSON.
  call("POST", std::string(kAssessmentsPath), nullptr);
  // Sent as a raw string because nlohmann::json sorts object keys by default, which would lose the
  // order being checked.
  service_->handle({"POST",
                    std::string(kAssessmentsPath),
                    {},
                    "",
                    R"({"client_ref":"r-9","mode":"quick","word_count":1,"exam":"cefr"})"});
  EXPECT_EQ(logged_, (std::vector<std::string>{
                         "submission ?: (not a JSON object)",
                         "submission r-9: client_ref, mode, word_count, exam",
                     }));
}

// Resubmitting the same client_ref and text returns the first id with 202, and the list still
// holds one item.
TEST_F(ServiceContract, TheSameClientRefNeverCreatesTwoAssessments) {
  std::string first = submit(submission()).second["data"]["id"];
  auto [status, again] = submit(submission());
  EXPECT_EQ(status, 202);
  EXPECT_EQ(again["data"]["id"], first);
  EXPECT_EQ(call("GET", std::string(kAssessmentsPath)).second["data"].size(), 1u);
}

TEST_F(ServiceContract, DifferentTextUnderAUsedClientRefIsAConflict) {
  submit(submission());
  // The same client_ref with one sentence added to the text is a 409 client_ref_conflict.
  auto [status, body] = submit(submission("ref-1", std::string(testing::kExampleEssay) + " More."));
  EXPECT_EQ(status, 409);
  EXPECT_EQ(body["success"], false);
  EXPECT_EQ(body["error"]["code"], "client_ref_conflict");
}

TEST_F(ServiceContract, AnAssessmentMovesFromQueuedThroughRunningToDone) {
  std::string id = submit(submission()).second["data"]["id"];
  EXPECT_EQ(statusOf(id).second["data"]["status"], "queued");
  // 1500 ms is past the 1000 ms queued stage but inside the 2000 ms running stage. The further
  // 2000 ms brings the total to 3500 ms, past both.
  now_ += 1500ms;
  EXPECT_EQ(statusOf(id).second["data"]["status"], "running");
  EXPECT_FALSE(statusOf(id).second["data"].contains("result"));
  now_ += 2000ms;
  auto [status, body] = statusOf(id);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(body["data"]["status"], "done");
  EXPECT_EQ(body["data"]["result"]["overall"]["scale"], "ielts_band");
  EXPECT_EQ(body["data"]["result"]["created_at"].get<std::string>().size(), 24u);
}

TEST_F(ServiceContract, AnUnknownIdIsNotFound) {
  auto [status, body] = statusOf("asm-999");
  EXPECT_EQ(status, 404);
  EXPECT_EQ(body["error"]["code"], "not_found");
}

// With a fresh store, the fourth submission is asm-000004 and comes first. limit=2 keeps the two
// newest, and a non-numeric limit is a 400.
TEST_F(ServiceContract, HistoryListsNewestFirstAndHonoursTheLimit) {
  for (int i = 0; i < 4; ++i) submit(submission("ref-" + std::to_string(i)));
  auto [status, body] = call("GET", std::string(kAssessmentsPath), nullptr, {{"limit", "2"}});
  EXPECT_EQ(status, 200);
  ASSERT_EQ(body["data"].size(), 2u);
  EXPECT_EQ(body["data"][0]["id"], "asm-000004");
  for (const json& item : body["data"]) {
    EXPECT_TRUE(item.contains("mode") && item.contains("status") && item.contains("created_at"));
  }
  EXPECT_EQ(call("GET", std::string(kAssessmentsPath), nullptr, {{"limit", "x"}}).first, 400);
}

// A field to overwrite in a valid submission and the bad value to put there. text is tried both
// empty and as a number.
struct InvalidCase {
  const char* field;
  json value;
};

class ServiceValidation : public ServiceContract,
                          public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(ServiceValidation, NamesTheFieldInTheEnvelope) {
  json body = submission();
  body[GetParam().field] = GetParam().value;
  auto [status, answer] = submit(body);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(answer["success"], false);
  EXPECT_EQ(answer["error"]["code"], "validation_error");
  EXPECT_TRUE(answer["errors"].contains(GetParam().field)) << answer.dump();
}

INSTANTIATE_TEST_SUITE_P(Fields, ServiceValidation,
                         ::testing::Values(InvalidCase{"mode", "slow"},
                                           InvalidCase{"exam", "toefl"},
                                           InvalidCase{"task", "task9"}, InvalidCase{"text", ""},
                                           InvalidCase{"text", 12},
                                           InvalidCase{"feedback_language", "de"},
                                           InvalidCase{"client_ref", ""}));

// "Too short to assess." is 4 words against a minimum of 75, so the answer is 422 text_too_short
// rather than a 400 validation error.
TEST_F(ServiceContract, ATooShortTextNamesItsCountAndTheMinimum) {
  auto [status, body] = submit(submission("ref-1", "Too short to assess."));
  EXPECT_EQ(status, 422);
  EXPECT_EQ(body["error"]["code"], "text_too_short");
  EXPECT_EQ(body["errors"]["word_count"], 4);
  EXPECT_EQ(body["errors"]["minimum_words"], 75);
}

// Paths outside the assessments collection get a bare 404 with neither error nor code, unlike an
// unknown id's not_found.
TEST_F(ServiceContract, UnknownPathsAnswer404WithoutACode) {
  auto [status, body] = call("GET", "/api/v1/public/apps/other/");
  EXPECT_EQ(status, 404);
  EXPECT_FALSE(body.contains("code"));
  EXPECT_FALSE(body.contains("error"));
}

TEST_F(ServiceContract, RejectFirstAnswers503ThenAccepts) {
  // The designated initialiser sets only rejectFirst; the other fault flags keep their defaults.
  start({.rejectFirst = 2}, {});
  EXPECT_EQ(submit(submission()).first, 503);
  EXPECT_EQ(submit(submission()).first, 503);
  EXPECT_EQ(submit(submission()).first, 202);
}

// One lifecycle ending: the status it should show, its error_code or null, and whether a result
// object comes back.
struct EndingCase {
  const char* name;
  Ending ending;
  const char* status;
  json errorCode;  // null when the answer has none
  bool readableResult;
};

class ServiceEndings : public ServiceContract, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ServiceEndings, EndAsTheScenarioSays) {
  LifecycleSettings lifecycle;
  lifecycle.ending = GetParam().ending;
  // The failure code is set in every case, so only FailWithCode may report it.
  lifecycle.failureCode = "ai_unavailable";
  start({}, lifecycle);
  std::string id = submit(submission()).second["data"]["id"];
  // An hour is far past the 3 s both stages take, so each ending has been reached.
  now_ += std::chrono::hours(1);
  json data = statusOf(id).second["data"];
  EXPECT_EQ(data["status"], GetParam().status);
  // value() gives null when error_code is absent, so an absent code and a null code compare the
  // same.
  EXPECT_EQ(data.value("error_code", json()), GetParam().errorCode);
  EXPECT_EQ(data.contains("result") && data["result"].is_object(), GetParam().readableResult);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ServiceEndings,
    ::testing::Values(
        EndingCase{"done", Ending::Done, "done", nullptr, true},
        EndingCase{"stay_queued", Ending::StayQueued, "queued", nullptr, false},
        EndingCase{"fail_with_code", Ending::FailWithCode, "failed", "ai_unavailable", false},
        EndingCase{"fail_without_code", Ending::FailWithoutCode, "failed", nullptr, false},
        EndingCase{"bad_result", Ending::BadResult, "done", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both scenarios answer whatever the request is: a 404 whose body is not JSON, and a 500 page
// starting with an HTML doctype.
TEST_F(ServiceContract, NotFoundAndHtmlErrorScenariosAnswerEveryRequest) {
  start({.notFound = true}, {});
  ServiceAnswer notFound = service_->handle({"POST", std::string(kAssessmentsPath), {}, "", "{}"});
  EXPECT_EQ(notFound.status, 404);
  EXPECT_TRUE(json::parse(notFound.body, nullptr, false).is_discarded());
  start({.htmlError = true}, {});
  ServiceAnswer html = service_->handle({"GET", std::string(kAssessmentsPath), {}, "", ""});
  EXPECT_EQ(html.status, 500);
  EXPECT_EQ(html.body.rfind("<!DOCTYPE html>", 0), 0u);
}

}  // namespace
}  // namespace inkharbor::centre
