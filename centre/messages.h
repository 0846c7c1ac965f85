#pragma once
// Every text the centre writes into a result, in the three feedback languages. Corrections
// themselves stay English (they replace English text); their explanations, the summaries,
// strengths, improvements and next steps follow the requested language.

#include <string>
#include <string_view>
#include <vector>

namespace inkharbor::centre {

enum class Language { En, Ru, Uz };

// "uz", "ru" or "en"; anything else is not a feedback language.
bool parseLanguage(std::string_view code, Language& language);

enum class Message {
  // Explanations of corrections.
  DoubleComparative,
  ThenThan,
  Lifes,
  ItsItIs,
  ItIsIts,
  DoubledWord,
  RunOn,
  ArticleAn,
  ArticleA,
  Uncountable,
  ModalOf,
  OtherHand,
  LowercaseI,
  Spelling,
  BeAgree,
  Agreement,
  BareVerb,
  Preposition,
  NoPreposition,
  MostOf,
  // Criterion names.
  TaskAchievement,
  TaskResponse,
  CoherenceCohesion,
  LexicalResource,
  GrammaticalRange,
  // Criterion summaries by level.
  SummaryStrong,
  SummaryAdequate,
  SummaryWeak,
  SummaryDeveloping,
  // Strengths.
  StrengthLength,
  StrengthRelevance,
  StrengthLinking,
  StrengthParagraphs,
  StrengthVocabulary,
  StrengthSpelling,
  StrengthComplexSentences,
  StrengthAccuracy,
  // Improvements.
  ImproveLength,
  ImproveRelevance,
  ImproveLinking,
  ImproveParagraphs,
  ImproveVocabulary,
  ImproveSpelling,
  ImproveComplexSentences,
  ImproveAccuracy,
  // Overall, rewrites, next steps and the plan for the next band.
  OverallSummary,
  OverallEven,
  RewriteCorrected,
  RewriteSplit,
  NextStepCriterion,
  NextStepSpelling,
  NextStepLength,
  NextStepRereading,
  BandUpFocus,
};

// The text with "{0}", "{1}", ... replaced by the arguments.
std::string message(Language language, Message id, const std::vector<std::string>& args = {});

// The descriptor of a whole IELTS band (0 to 9), e.g. "Good user".
std::string bandLabel(Language language, int band);

// The name of a CEFR level, e.g. "Upper intermediate" for B2.
std::string levelLabel(Language language, std::string_view level);

}  // namespace inkharbor::centre
