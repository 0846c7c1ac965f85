#pragma once
// The centre's assessments: created once per client reference, moved from "queued" through
// "running" to "done" (or "failed") as time passes, and listed newest first. The steps are
// read from a clock on every access, so no timer thread is needed and tests can move time.

#include <chrono>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace inkharbor::centre {

using Clock = std::chrono::system_clock;

// How assessments end, chosen on the command line for tests of the writer.
enum class Ending { Done, StayQueued, FailWithCode, FailWithoutCode, BadResult };

struct LifecycleSettings {
  std::chrono::milliseconds queued{800};
  std::chrono::milliseconds running{1500};
  Ending ending = Ending::Done;
  std::string failureCode = "refused";
};

struct Submission {
  std::string clientRef;
  std::string mode;
  std::string exam;
  std::string task;
  std::string text;
  size_t wordCount = 0;
};

struct Assessment {
  std::string id;
  Submission submission;
  Clock::time_point createdAt;
  nlohmann::json result;  // the finished result, computed at creation
};

enum class CreateOutcome { Created, Existing, Conflict };

class AssessmentStore {
 public:
  AssessmentStore(LifecycleSettings settings, std::function<Clock::time_point()> now);

  // Creates an assessment unless one exists for the client reference. The same reference with
  // a different text is a conflict. `assess` runs only for a new assessment.
  std::pair<CreateOutcome, std::string> create(
      const Submission& submission, const std::function<nlohmann::json(Clock::time_point)>& assess);

  // The `data` of a status answer, or nullopt for an unknown id.
  std::optional<nlohmann::json> statusOf(const std::string& id);

  // The most recent assessments, newest first.
  nlohmann::json history(size_t limit);

 private:
  std::string stageOf(const Assessment& assessment, Clock::time_point now) const;
  size_t positionOf(const Assessment& assessment, Clock::time_point now) const;
  nlohmann::json describe(const Assessment& assessment, Clock::time_point now) const;

  LifecycleSettings settings_;
  std::function<Clock::time_point()> now_;
  std::mutex mutex_;
  std::vector<Assessment> assessments_;  // oldest first
};

std::string isoTime(Clock::time_point time);

}  // namespace inkharbor::centre
