#pragma once
// The assessment itself: reads the text, finds its errors, scores it on the task's scale and
// writes the result in the shape the writer reads. Deterministic: the same request always
// gives the same result, apart from the time stamp it is given.

#include <nlohmann/json.hpp>
#include <string>

#include "messages.h"
#include "sentence_parser.h"
#include "spelling.h"

namespace inkharbor::centre {

struct AssessmentRequest {
  std::string mode;  // "full" or "quick"
  std::string exam;
  std::string task;
  std::string prompt;
  std::string text;
  Language language = Language::En;
};

inline constexpr const char* kModelName = "inkharbor-practice-centre-1";

class Assessor {
 public:
  // Without a parser, or with one whose dictionary is missing, the scores are derived from the
  // other features alone.
  explicit Assessor(SpellChecker& spelling, SentenceParser* parser = nullptr)
      : spelling_(spelling), parser_(parser && parser->ready() ? parser : nullptr) {}

  nlohmann::json assess(const AssessmentRequest& request, const std::string& createdAt);

 private:
  SpellChecker& spelling_;
  SentenceParser* parser_;
};

}  // namespace inkharbor::centre
