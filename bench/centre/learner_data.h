#pragma once
// Readers for the learner-writing evaluation data: the JFLEG sentences with their four human
// corrections, and the ELLIPSE essays with their holistic scores.

#include <optional>
#include <string>
#include <vector>

namespace inkharbor::bench {

struct CorrectedSentences {
  std::vector<std::string> source;                   // as the learners wrote them
  std::vector<std::vector<std::string>> references;  // four human corrections of each line
};

struct ScoredEssay {
  std::string text;
  double overall = 0;  // the averaged human holistic score, 1 to 5
};

// The folder's JFLEG dev set, or nullopt when a file is missing or the lines do not match.
std::optional<CorrectedSentences> readJfleg(const std::string& folder);

// The essays of ellipse-dev.csv, or nullopt when it cannot be read.
std::optional<std::vector<ScoredEssay>> readEllipse(const std::string& path);

}  // namespace inkharbor::bench
