/*
 * Turns one assessment request into the result JSON. The text and the prompt are analysed, and
 * issues are found with the prompt's words exempt from spelling. Features are then measured and
 * the criteria scored and ranked. ResultWriter builds the overall, criteria, next-step and band-up
 * sections from those shared results. The helpers format issues, pick the quick-mode subset and
 * build sentence rewrites from the same issue list. Everything the writer reads is owned by locals
 * of assess, which it must not outlive.
 */
#include "assessor.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "catalogue.h"
#include "cefr_scale.h"
#include "counts.h"
#include "issue_finder.h"
#include "learner_rules.h"
#include "linked_sentences.h"
#include "scoring.h"
#include "text_analysis.h"
#include "text_features.h"

namespace inkharbor::centre {
namespace {

// A quick check lists at most this many issues.
constexpr size_t kQuickIssues = 5;
// A full result holds at most this many rewritten sentences; sentences are visited in text order,
// so the first ones with a usable rewrite fill the list.
constexpr size_t kRewrites = 3;

nlohmann::json issueJson(const Analysis& analysis, const Issue& issue, Language language) {
  std::vector<std::string> args = issue.explanationArgs;
  // A run-on sentence carries its length, said with its noun in the feedback language.
  if (issue.explanation == Message::RunOn && !args.empty()) {
    // The run-on rule stores the word count as a decimal string, so it parses back: "34" becomes
    // counted(language, Words, 34), which is "34 words" in English.
    args[0] = counted(language, Counted::Words, std::stoul(args[0]));
  }
  return {{"quote", std::string(analysis.passage(issue.span))},
          {"type", issue.type},
          {"severity", issue.severity},
          {"suggestion", issue.suggestion},
          {"explanation", message(language, issue.explanation, args)}};
}

// Quick checks carry only the main corrections: the major ones first, at most five.
std::vector<const Issue*> mainIssues(const std::vector<Issue>& issues) {
  std::vector<const Issue*> ordered;
  for (const Issue& issue : issues) ordered.push_back(&issue);
  // stable_partition moves the major issues to the front and keeps each group in the text order
  // that findIssues returned, so the cut to kQuickIssues drops the latest minor ones first. The
  // pointers refer into `issues`, which must outlive the returned vector.
  std::stable_partition(ordered.begin(), ordered.end(),
                        [](const Issue* issue) { return issue->severity == "major"; });
  if (ordered.size() > kQuickIssues) ordered.resize(kQuickIssues);
  return ordered;
}

// A weak sentence rewritten: its word-level corrections applied, or a run-on split in two.
std::optional<nlohmann::json> rewriteOf(const Analysis& analysis, const Sentence& sentence,
                                        const std::vector<Issue>& issues, Language language) {
  // Corrections are applied to this copy of the sentence, at offsets equal to the issue span minus
  // the sentence start.
  std::string improved(analysis.passage(sentence.span));
  bool split = false, corrected = false;
  std::vector<const Issue*> inside;
  for (const Issue& issue : issues) {
    // Only issues wholly inside the sentence count; a run-on issue covers the whole sentence and
    // only records whether a split can be made.
    if (issue.span.begin < sentence.span.begin || issue.span.end > sentence.span.end) continue;
    if (issue.explanation == Message::RunOn)
      split = splitRunOn(analysis.passage(sentence.span)).has_value();
    else
      inside.push_back(&issue);
  }
  // Applying from the last issue backwards keeps earlier offsets valid, since a replacement can
  // change the length of everything after it. This needs `inside` in text order and
  // non-overlapping, which findIssues provides.
  for (auto it = inside.rbegin(); it != inside.rend(); ++it) {
    const Issue& issue = **it;
    // An issue whose suggestion is empty marks an error but offers no replacement text.
    if (issue.suggestion.empty()) continue;
    improved.replace(issue.span.begin - sentence.span.begin, issue.span.end - issue.span.begin,
                     issue.suggestion);
    corrected = true;
  }
  if (!corrected && !split) return std::nullopt;
  // The split is shown only when no word correction applied; with both, the rewrite shows the
  // corrections and the sentence is left whole.
  if (split && !corrected) improved = *splitRunOn(analysis.passage(sentence.span));
  return nlohmann::json{
      {"original", std::string(analysis.passage(sentence.span))},
      {"improved", improved},
      {"why",
       message(language, split && !corrected ? Message::RewriteSplit : Message::RewriteCorrected)}};
}

nlohmann::json rewrites(const Analysis& analysis, const std::vector<Issue>& issues,
                        Language language) {
  nlohmann::json list = nlohmann::json::array();
  for (const Sentence& sentence : analysis.sentences) {
    // Checked before building the next rewrite, so at most kRewrites entries are made.
    if (list.size() >= kRewrites) break;
    if (auto rewrite = rewriteOf(analysis, sentence, issues, language)) list.push_back(*rewrite);
  }
  return list;
}

// Each message id becomes text with the arguments its template takes; ids not tested here get no
// arguments.
std::vector<std::string> texts(Language language, const std::vector<Message>& ids,
                               const Features& f) {
  std::vector<std::string> out;
  for (Message id : ids) {
    std::vector<std::string> args;
    if (id == Message::ImproveLength) {
      args = {counted(language, Counted::WordsAtLeast, static_cast<size_t>(f.minimumWords)),
              counted(language, Counted::Words, f.words)};
    }
    if (id == Message::ImproveSpelling)
      args = {counted(language, Counted::SpellingMistakes, f.spellingErrors)};
    if (id == Message::ImproveAccuracy)
      args = {counted(language, Counted::GrammarErrors, f.grammarErrors)};
    if (id == Message::StrengthParagraphs)
      args = {counted(language, Counted::Paragraphs, f.paragraphs)};
    if (id == Message::StrengthLinking) {
      std::string list;
      // Only the first four linking words are listed, joined by commas: however, moreover, also,
      // firstly, finally gives "however, moreover, also, firstly".
      for (size_t i = 0; i < f.linkingWords.size() && i < 4; ++i) {
        list += (i ? ", " : "") + f.linkingWords[i];
      }
      args = {list};
    }
    out.push_back(message(language, id, args));
  }
  return out;
}

// Only the weakest criterion "needs the most work"; other low ones are still developing.
Message summaryFor(double score, bool weakest) {
  // Example: a weakest 6.5 gives SummaryWeak, 6.5 on another criterion gives SummaryAdequate, and
  // a weakest 7.5 is still SummaryStrong.
  if (weakest && score < 7) return Message::SummaryWeak;
  return score >= 7     ? Message::SummaryStrong
         : score >= 5.5 ? Message::SummaryAdequate
                        : Message::SummaryDeveloping;
}

// strongest and weakest point into this object's own criteria vector. A copy's pointers would
// still refer to the source's elements, so the value is returned and passed by reference, never
// copied.
struct Scored {
  std::vector<CriterionScore> criteria;
  const CriterionScore* strongest;
  const CriterionScore* weakest;  // the first of the lowest
  double mean;
};

// The mean is taken before the criteria are moved into the result. Strict comparisons keep the
// first of tied scores: with 6, 5, 6, 5 the strongest is the first criterion and the weakest the
// second.
Scored rank(std::vector<CriterionScore> criteria) {
  double mean = meanScore(criteria);
  Scored scored{std::move(criteria), nullptr, nullptr, mean};
  for (const CriterionScore& c : scored.criteria) {
    if (!scored.strongest || c.score > scored.strongest->score) scored.strongest = &c;
    if (!scored.weakest || c.score < scored.weakest->score) scored.weakest = &c;
  }
  return scored;
}

// Holds references to the request, analysis, issues, features and ranked scores that assess keeps
// alive, and builds the JSON sections from them without copying.
class ResultWriter {
 public:
  ResultWriter(const AssessmentRequest& request, const Analysis& analysis,
               const std::vector<Issue>& issues, const Features& features, const Scored& scored)
      : r_(request), a_(analysis), issues_(issues), f_(features), s_(scored) {}

  nlohmann::json overall(double band) const {
    // When every criterion has the same score none is strongest, and the summary says so.
    bool even = s_.strongest->score == s_.weakest->score;
    // Both templates receive the same four arguments: word count, correction count, strongest and
    // weakest criterion name.
    std::string summary =
        message(r_.language, even ? Message::OverallEven : Message::OverallSummary,
                {counted(r_.language, Counted::Words, f_.words),
                 counted(r_.language, Counted::Corrections, issues_.size()),
                 message(r_.language, s_.strongest->name), message(r_.language, s_.weakest->name)});
    // A CEFR result is placed from the criteria mean, not from `band`: a mean of 6.25 gives score
    // 78 and level B2.
    if (r_.exam == "cefr") {
      int score = cefrScore(s_.mean);
      return {{"score", score},
              {"scale", "cefr"},
              {"level", cefrLevel(score)},
              {"label", levelLabel(r_.language, cefrLevel(score))},
              {"summary", summary}};
    }
    return {{"band", band},
            {"scale", "ielts_band"},
            {"label", bandLabel(r_.language, static_cast<int>(band))},
            {"summary", summary}};
  }

  nlohmann::json criteria() const {
    nlohmann::json list = nlohmann::json::array();
    for (const CriterionScore& c : s_.criteria) {
      std::string name = message(r_.language, c.name);
      list.push_back(
          {{"key", c.key},
           {"name", name},
           {"score", c.score},
           {"max", 9},
           {"summary", message(r_.language, summaryFor(c.score, &c == s_.weakest), {name})},
           {"strengths", texts(r_.language, c.strengths, f_)},
           {"improvements", texts(r_.language, c.improvements, f_)}});
    }
    return list;
  }

  // Steps come in a fixed order: the weakest criterion's first improvement, spelling when any
  // misspelling was counted, length when a minimum exists and is not reached, then rereading,
  // which is always present and last.
  nlohmann::json nextSteps() const {
    nlohmann::json steps = nlohmann::json::array();
    const CriterionScore& weakest = *s_.weakest;
    std::vector<std::string> advice = texts(r_.language, weakest.improvements, f_);
    if (!advice.empty()) {
      steps.push_back(message(r_.language, Message::NextStepCriterion,
                              {message(r_.language, weakest.name), advice.front()}));
    }
    if (f_.spellingErrors > 0) steps.push_back(message(r_.language, Message::NextStepSpelling));
    // A minimum of 0, from free writing or an unknown task, never asks for more words.
    if (f_.minimumWords > 0 && f_.words < static_cast<size_t>(f_.minimumWords)) {
      steps.push_back(message(
          r_.language, Message::NextStepLength,
          {counted(r_.language, Counted::WordsAtLeast, static_cast<size_t>(f_.minimumWords))}));
    }
    steps.push_back(message(r_.language, Message::NextStepRereading));
    return steps;
  }

  nlohmann::json bandUp(double band) const {
    const CriterionScore& weakest = *s_.weakest;
    std::vector<std::string> advice = texts(r_.language, weakest.improvements, f_);
    std::string focus =
        message(r_.language, Message::BandUpFocus,
                {message(r_.language, weakest.name),
                 advice.empty() ? message(r_.language, summaryFor(weakest.score, true),
                                          {message(r_.language, weakest.name)})
                                : advice.front()});
    nlohmann::json target;
    if (r_.exam == "cefr") {
      // The level after the one the mean reaches; C2 stays C2.
      target = nextCefrLevel(cefrLevel(cefrScore(s_.mean)));
    } else {
      // Half a band up, capped at 9: both 8.5 and 9.0 target 9.0.
      target = std::min(9.0, band + 0.5);
    }
    return {{"target", target}, {"focus", focus}, {"criterion", weakest.key}};
  }

 private:
  const AssessmentRequest& r_;
  const Analysis& a_;
  const std::vector<Issue>& issues_;
  const Features& f_;
  const Scored& s_;
};

}  // namespace

nlohmann::json Assessor::assess(const AssessmentRequest& request, const std::string& createdAt) {
  Analysis analysis = analyse(request.text);
  Analysis question = analyse(request.prompt);
  // The prompt's words are gathered lower-cased so that findIssues never marks them as
  // misspellings.
  std::set<std::string> questionWords;
  for (const Word& word : question.words) questionWords.insert(word.lower);
  std::vector<Issue> issues = findIssues(analysis, spelling_, questionWords);
  // An unknown exam and task pair counts as minimum 0, which makes word_count.ok true for any
  // length.
  int minimum = findTask(request.exam, request.task).value_or(TaskInfo{"", "", 0}).minWords;
  Features features = measure(analysis, request.prompt, minimum, issues);
  // Linkage is measured only when a parser is set; the constructor leaves parser_ null unless the
  // parser reports ready.
  if (parser_) features.linkage = measureLinkage(analysis, *parser_);
  // The flag is true only for task1 outside the CEFR exam.
  Scored scored = rank(scoreCriteria(features, request.task == "task1" && request.exam != "cefr"));
  double band = overallBand(scored.criteria);
  ResultWriter writer(request, analysis, issues, features, scored);
  // Any mode other than "quick" produces a full result.
  bool quick = request.mode == "quick";

  nlohmann::json result = nlohmann::json::object();
  result["exam"] = request.exam;
  result["task"] = request.task;
  result["mode"] = quick ? "quick" : "full";
  result["model"] = kModelName;
  result["overall"] = writer.overall(band);
  // Quick results keep every key but leave the detail sections empty, with band_up null.
  result["criteria"] = quick ? nlohmann::json::array() : writer.criteria();
  result["word_count"] = {{"count", features.words},
                          {"minimum", minimum},
                          {"ok", features.words >= static_cast<size_t>(minimum)}};
  nlohmann::json issueList = nlohmann::json::array();
  if (quick) {
    for (const Issue* issue : mainIssues(issues)) {
      issueList.push_back(issueJson(analysis, *issue, request.language));
    }
  } else {
    for (const Issue& issue : issues)
      issueList.push_back(issueJson(analysis, issue, request.language));
  }
  result["issues"] = std::move(issueList);
  result["rewrites"] =
      quick ? nlohmann::json::array() : rewrites(analysis, issues, request.language);
  result["next_steps"] = quick ? nlohmann::json::array() : writer.nextSteps();
  result["band_up"] = quick ? nlohmann::json(nullptr) : writer.bandUp(band);
  result["created_at"] = createdAt;
  return result;
}

}  // namespace inkharbor::centre
