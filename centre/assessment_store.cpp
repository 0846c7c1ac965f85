/*
 * Keeps assessments in memory in arrival order, behind one mutex that each public method takes.
 * create removes duplicates by client reference and computes the finished result at once. statusOf
 * and history never store a stage: they derive it from the injected clock and each assessment's
 * age, so the lifecycle advances just by time passing. describe builds the status data, adding the
 * queue position, the failure code or the result according to the stage and the configured ending.
 */
#include "assessment_store.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace inkharbor::centre {

// Formats a UTC time with milliseconds. For example, 1500 ms after the epoch gives
// "1970-01-01T00:00:01.500Z".
std::string isoTime(Clock::time_point time) {
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
  std::time_t seconds = static_cast<std::time_t>(millis.count() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis.count() % 1000));
  return text;
}

AssessmentStore::AssessmentStore(LifecycleSettings settings, std::function<Clock::time_point()> now)
    : settings_(std::move(settings)), now_(std::move(now)) {}

std::pair<CreateOutcome, std::string> AssessmentStore::create(
    const Submission& submission, const std::function<nlohmann::json(Clock::time_point)>& assess) {
  std::lock_guard lock(mutex_);
  auto existing = std::find_if(assessments_.begin(), assessments_.end(), [&](const Assessment& a) {
    return a.submission.clientRef == submission.clientRef;
  });
  if (existing != assessments_.end()) {
    // Only text and mode are compared, so a repeat with a different exam or task still counts as
    // the existing assessment.
    bool same = existing->submission.text == submission.text &&
                existing->submission.mode == submission.mode;
    return {same ? CreateOutcome::Existing : CreateOutcome::Conflict, existing->id};
  }
  Clock::time_point now = now_();
  char id[32];
  // Ids are numbered from 1 by count, so the third assessment is "asm-000003". Nothing is ever
  // removed, so ids stay unique.
  std::snprintf(id, sizeof id, "asm-%06zu", assessments_.size() + 1);
  // assess runs with the lock held, so other calls wait for it. It receives the same creation time
  // that is stored.
  assessments_.push_back({id, submission, now, assess(now)});
  return {CreateOutcome::Created, id};
}

std::string AssessmentStore::stageOf(const Assessment& assessment, Clock::time_point now) const {
  auto age = now - assessment.createdAt;
  // With the default settings, an age of 500 ms is queued, 1200 ms is running, and 2300 ms or more
  // is done or failed. StayQueued keeps every assessment queued.
  if (settings_.ending == Ending::StayQueued || age < settings_.queued) return "queued";
  if (age < settings_.queued + settings_.running) return "running";
  bool failed =
      settings_.ending == Ending::FailWithCode || settings_.ending == Ending::FailWithoutCode;
  return failed ? "failed" : "done";
}

// Assessments are worked on one at a time in order of arrival: those ahead in the queue are
// the earlier ones that have not finished.
size_t AssessmentStore::positionOf(const Assessment& assessment, Clock::time_point now) const {
  size_t ahead = 0;
  for (const Assessment& other : assessments_) {
    // The vector is oldest first, so only earlier assessments are counted. The loop stops at this
    // one, found by address.
    if (&other == &assessment) break;
    std::string stage = stageOf(other, now);
    if (stage == "queued" || stage == "running") ++ahead;
  }
  // Position 1 means nothing is ahead. Two unfinished earlier assessments give position 3.
  return ahead + 1;
}

nlohmann::json AssessmentStore::describe(const Assessment& assessment,
                                         Clock::time_point now) const {
  std::string stage = stageOf(assessment, now);
  nlohmann::json data{{"id", assessment.id}, {"status", stage}};
  if (stage == "queued") data["position"] = positionOf(assessment, now);
  if (stage == "failed" && settings_.ending == Ending::FailWithCode) {
    data["error_code"] = settings_.failureCode;
  }
  if (stage == "done") {
    // A result that the writer cannot read, for tests of its handling of broken answers.
    data["result"] =
        settings_.ending == Ending::BadResult ? nlohmann::json("unavailable") : assessment.result;
  }
  return data;
}

std::optional<nlohmann::json> AssessmentStore::statusOf(const std::string& id) {
  std::lock_guard lock(mutex_);
  for (const Assessment& assessment : assessments_) {
    // The clock is read once, so the stage and the queue position use the same instant.
    if (assessment.id == id) return describe(assessment, now_());
  }
  return std::nullopt;
}

nlohmann::json AssessmentStore::history(size_t limit) {
  std::lock_guard lock(mutex_);
  Clock::time_point now = now_();
  nlohmann::json items = nlohmann::json::array();
  // Reverse iteration gives newest first and stops after limit items. A limit of 0 gives an empty
  // array.
  for (auto it = assessments_.rbegin(); it != assessments_.rend() && items.size() < limit; ++it) {
    nlohmann::json item{{"id", it->id},
                        {"mode", it->submission.mode},
                        {"exam", it->submission.exam},
                        {"task", it->submission.task},
                        {"status", stageOf(*it, now)},
                        {"word_count", it->submission.wordCount},
                        {"created_at", isoTime(it->createdAt)}};
    // The overall score is copied into an entry only when it is done and its stored result is a
    // JSON object.
    if (item["status"] == "done" && it->result.is_object()) {
      item["overall"] = it->result["overall"];
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace inkharbor::centre
