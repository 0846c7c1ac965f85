#include "scoring.h"

#include <algorithm>
#include <cmath>

namespace inkharbor::centre {
namespace {

double per100(size_t count, size_t words) {
  return 100.0 * static_cast<double>(count) / static_cast<double>(std::max<size_t>(words, 1));
}

double finish(double raw) {
  return std::clamp(roundToHalf(raw), 1.0, 9.0);
}

CriterionScore taskCriterion(const Features& f, bool taskOne) {
  CriterionScore c;
  c.key = taskOne ? "task_achievement" : "task_response";
  c.name = taskOne ? Message::TaskAchievement : Message::TaskResponse;
  double raw = 5.0;
  double ratio = f.minimumWords > 0 ? static_cast<double>(f.words) / f.minimumWords : 1.0;
  if (ratio >= 1.0) {
    raw += 1.0;
    c.strengths.push_back(Message::StrengthLength);
  } else {
    raw -= ratio < 0.7 ? 1.5 : 0.5;
    c.improvements.push_back(Message::ImproveLength);
  }
  if (f.promptCoverage >= 0.4) {
    raw += 1.0;
    c.strengths.push_back(Message::StrengthRelevance);
  } else {
    if (f.promptCoverage >= 0.2) raw += 0.5;
    c.improvements.push_back(Message::ImproveRelevance);
  }
  if (f.paragraphs >= 4) raw += 0.5;
  if (std::find(f.linkingWords.begin(), f.linkingWords.end(), "in conclusion") !=
      f.linkingWords.end()) {
    raw += 0.5;
  }
  c.score = finish(raw);
  return c;
}

CriterionScore coherence(const Features& f) {
  CriterionScore c;
  c.key = "coherence_cohesion";
  c.name = Message::CoherenceCohesion;
  double raw = 5.0;
  size_t linking = f.linkingWords.size();
  raw += linking >= 6 ? 1.5 : linking >= 3 ? 1.0 : linking >= 1 ? 0.5 : 0.0;
  (linking >= 3 ? c.strengths : c.improvements)
      .push_back(linking >= 3 ? Message::StrengthLinking : Message::ImproveLinking);
  raw += f.paragraphs >= 4 ? 1.0 : f.paragraphs >= 3 ? 0.5 : f.paragraphs <= 1 ? -1.0 : 0.0;
  (f.paragraphs >= 3 ? c.strengths : c.improvements)
      .push_back(f.paragraphs >= 3 ? Message::StrengthParagraphs : Message::ImproveParagraphs);
  raw -= std::min<double>(1.0, 0.5 * static_cast<double>(f.runOns));
  c.score = finish(raw);
  return c;
}

CriterionScore lexical(const Features& f) {
  CriterionScore c;
  c.key = "lexical_resource";
  c.name = Message::LexicalResource;
  double raw = 4.0;
  raw += f.guiraud >= 8   ? 2.5
         : f.guiraud >= 7 ? 2.0
         : f.guiraud >= 6 ? 1.5
         : f.guiraud >= 5 ? 1.0
                          : 0.0;
  raw += f.longWordShare >= 0.25 ? 1.0 : f.longWordShare >= 0.18 ? 0.5 : 0.0;
  (f.guiraud >= 6 ? c.strengths : c.improvements)
      .push_back(f.guiraud >= 6 ? Message::StrengthVocabulary : Message::ImproveVocabulary);
  double spelling = per100(f.spellingErrors, f.words);
  raw -= spelling > 3 ? 1.5 : spelling > 1.5 ? 1.0 : spelling > 0.5 ? 0.5 : 0.0;
  (f.spellingErrors == 0 ? c.strengths : c.improvements)
      .push_back(f.spellingErrors == 0 ? Message::StrengthSpelling : Message::ImproveSpelling);
  c.score = finish(raw);
  return c;
}

CriterionScore grammar(const Features& f) {
  CriterionScore c;
  c.key = "grammatical_range_accuracy";
  c.name = Message::GrammaticalRange;
  double raw = 5.0;
  double complex = f.complexPerSentence;
  raw += complex >= 0.6 ? 1.5 : complex >= 0.3 ? 1.0 : complex > 0 ? 0.5 : 0.0;
  (complex >= 0.3 ? c.strengths : c.improvements)
      .push_back(complex >= 0.3 ? Message::StrengthComplexSentences
                                : Message::ImproveComplexSentences);
  if (f.averageSentenceWords >= 12 && f.averageSentenceWords <= 25) raw += 0.5;
  double errors = per100(f.grammarErrors, f.words);
  raw -= errors > 3 ? 2.0 : errors > 1.5 ? 1.5 : errors > 0.5 ? 1.0 : errors > 0 ? 0.5 : 0.0;
  (f.grammarErrors == 0 ? c.strengths : c.improvements)
      .push_back(f.grammarErrors == 0 ? Message::StrengthAccuracy : Message::ImproveAccuracy);
  c.score = finish(raw);
  return c;
}

}  // namespace

double roundToHalf(double value) {
  return std::floor(value * 2.0 + 0.5) / 2.0;
}

std::vector<CriterionScore> scoreCriteria(const Features& features, bool taskOne) {
  return {taskCriterion(features, taskOne), coherence(features), lexical(features),
          grammar(features)};
}

double overallBand(const std::vector<CriterionScore>& criteria) {
  double sum = 0;
  for (const CriterionScore& c : criteria) sum += c.score;
  return roundToHalf(sum / static_cast<double>(criteria.size()));
}

}  // namespace inkharbor::centre
