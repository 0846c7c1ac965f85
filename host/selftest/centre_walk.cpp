/*
 * Walks the centre's assessment service through the blocking centre call: submit the sample with a
 * fresh reference, poll the new assessment until it ends or time runs out, then fetch recent
 * history. Each step becomes a CheckLine. Answers are JSON objects with "status" and "body", and
 * the helpers here take the service's "data" member out of the body. They return null, an empty
 * text or zero when a member is missing or has the wrong type, so a malformed answer fails its
 * line.
 */
#include "selftest/centre_walk.h"

#include <cmath>
#include <cstdio>
#include <thread>

#include "relay/centre_call.h"
#include "selftest/sample_request.h"

namespace inkharbor {
namespace {

using Clock = std::chrono::steady_clock;

// A null client yields the same "network" failure as a failed call, so the walk still produces all
// its lines.
Result<nlohmann::ordered_json> callCentre(HttpClient* client, const CentreCall& call) {
  if (!client) return fail("network");
  return performCentreCallAndWait(*client, call);
}

// The `data` object of an answer's body, or null.
nlohmann::ordered_json dataOf(const Result<nlohmann::ordered_json>& answer) {
  if (!answer) return nullptr;
  const nlohmann::ordered_json& body = answer.value()["body"];
  if (!body.is_object() || !body.contains("data")) return nullptr;
  return body["data"];
}

std::string textMember(const nlohmann::ordered_json& object, const char* name) {
  if (!object.is_object() || !object.contains(name) || !object[name].is_string()) return {};
  return object[name].get<std::string>();
}

// A missing status reads as 0, which matches no expected status.
bool hasStatus(const Result<nlohmann::ordered_json>& answer, int status) {
  return answer && answer.value().value("status", 0) == status;
}

// Only "done" passes. For example, "done" after 12.34 s with overall 6.5 and three issues reads
// "done in 12.3s", then "overall 6.5" and "3 issues" behind separators. A missing overall prints
// as null.
CheckLine endedLine(const std::string& status, double seconds, const nlohmann::ordered_json& data) {
  nlohmann::ordered_json result =
      data.is_object() && data.contains("result") ? data["result"] : nullptr;
  nlohmann::ordered_json overall =
      result.is_object() && result.contains("overall") ? result["overall"] : nullptr;
  size_t issues = result.is_object() && result.contains("issues") && result["issues"].is_array()
                      ? result["issues"].size()
                      : 0;
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "%.1f", seconds);
  return {status == "done", "assessment",
          status + " in " + elapsed + "s" + kMiddleDot + "overall " + overall.dump() + kMiddleDot +
              std::to_string(issues) + " issues"};
}

// Sleeps before every poll, the first one included, and keeps polling through failed calls; only
// "done" or "failed" ends the loop early. With the default timing, that is at most 100 polls at
// least 1.5 s apart. An answer without a status is remembered as "?".
CheckLine followAssessment(HttpClient* client, const std::string& baseUrl, const std::string& id,
                           WalkTiming timing) {
  Clock::time_point started = Clock::now();
  std::string lastStatus;
  while (Clock::now() - started < timing.limit) {
    std::this_thread::sleep_for(timing.pollInterval);
    Result<nlohmann::ordered_json> answer = callCentre(
        client, {"GET", baseUrl + "public/apps/writer/assessments/" + id + "/", nullptr, {}});
    if (!answer) continue;
    nlohmann::ordered_json data = dataOf(answer);
    std::string status = textMember(data, "status");
    lastStatus = status.empty() ? "?" : status;
    if (lastStatus == "done" || lastStatus == "failed") {
      std::chrono::duration<double> seconds = Clock::now() - started;
      return endedLine(lastStatus, seconds.count(), data);
    }
  }
  // The last status seen is empty when no poll succeeded.
  return {false, "assessment",
          "still " + lastStatus + " after " + std::to_string(timing.limit.count()) + " s"};
}

}  // namespace

// The reference serves as both the body's client_ref and the call's idempotency value. Submit
// passes only on 202 with an id. History runs either way, passes on 200 and counts the entries of
// the body's data array, zero when there is none.
std::vector<CheckLine> walkCentre(HttpClient* client, const std::string& baseUrl,
                                  WalkTiming timing) {
  std::vector<CheckLine> lines;
  std::string reference = newUuidV4();
  Result<nlohmann::ordered_json> submitted =
      callCentre(client, {"POST", baseUrl + "public/apps/writer/assessments/",
                          sampleSubmission(reference), reference});
  std::string id = textMember(dataOf(submitted), "id");
  lines.push_back({hasStatus(submitted, 202) && !id.empty(), "submit",
                   "HTTP " + callResultText(submitted) + kMiddleDot + id});
  if (!id.empty()) lines.push_back(followAssessment(client, baseUrl, id, timing));

  Result<nlohmann::ordered_json> history =
      callCentre(client, {"GET", baseUrl + "public/apps/writer/assessments/?limit=5", nullptr, {}});
  nlohmann::ordered_json items = history ? history.value()["body"] : nullptr;
  size_t count = items.is_object() && items.contains("data") && items["data"].is_array()
                     ? items["data"].size()
                     : 0;
  lines.push_back(
      {hasStatus(history, 200), "history",
       "HTTP " + callResultText(history) + kMiddleDot + std::to_string(count) + " item(s)"});
  return lines;
}

}  // namespace inkharbor
