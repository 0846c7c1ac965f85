#include "scoring.h"

#include <algorithm>
#include <cmath>

namespace inkharbor::centre {
namespace {

// The criteria are linear in measured features, each centred on what learners' essays show on
// average, so that an average learner essay scores 5.5 and each feature moves the criteria it
// belongs to. The weights were chosen so that the overall band ranks learner essays as human
// examiners do; they are general rates, not facts about any one text.
constexpr double kCentre = 5.5;

// Typical values in learners' essays.
constexpr double kTypicalSpelling = 1.05;    // √(misspellings per 100 words)
constexpr double kTypicalGrammar = 0.76;     // √(grammar errors per 100 words)
constexpr double kTypicalDiversity = 0.738;  // moving-average type-token ratio
constexpr double kTypicalLowerStarts = 0.13;
constexpr double kTypicalRunOns = 0.17;  // share of sentences over 40 words
constexpr double kTypicalLongWords = 0.155;
constexpr double kTypicalLinking = 1.5;
constexpr double kTypicalSlips = 0.84;    // √(slips of written form per 100 words)
constexpr double kTypicalRange = 7.29;    // distinct words over √(words), Guiraud's index
constexpr double kTypicalPassives = 0.0;  // passive constructions per 100 words
constexpr double kTypicalModals = 0.75;   // "would", "could", "might"… per 100 words
constexpr double kTypicalAdverbs = 0.6;   // adverbs in -ly per 100 words
constexpr double kTypicalVariety = 9.4;   // pairs of word classes over √(words)
constexpr double kTypicalLinked = 0.40;   // share of sentences the grammar parser links fully
constexpr double kTypicalLeftOut = 6.8;   // words it must leave out per 100

// Each criterion's distance from the centre is stretched by this much, so that the half bands
// keep apart texts that the measures keep apart.
constexpr double kSpread = 1.4;

// Below this many words the diversity of a text says little: every word of a short text is new.
constexpr size_t kDiversityWords = 100;
// A text whose words are half unknown to the dictionaries is not assessable English.
constexpr double kMostUnknownShare = 0.5;

double per100(size_t count, size_t words) {
  return 100.0 * static_cast<double>(count) / static_cast<double>(std::max<size_t>(words, 1));
}

double finish(double raw) {
  return std::clamp(roundToHalf(kCentre + kSpread * (raw - kCentre)), 0.0, 9.0);
}

double spellingRate(const Features& f) {
  return std::sqrt(per100(f.spellingErrors, f.words));
}

double grammarRate(const Features& f) {
  return std::sqrt(per100(f.grammarErrors, f.words));
}

// Slips of written form, half of whose weight is coherence's and half accuracy's.
double slipRate(const Features& f) {
  return std::sqrt(per100(f.conventionSlips, f.words));
}

// Guiraud's index: distinct words over the square root of all words, which grows with the range
// of words a writer commands, whatever the length of the text.
double lexicalRange(const Features& f) {
  return static_cast<double>(f.distinctWords) /
         std::sqrt(std::max(1.0, static_cast<double>(f.words)));
}

// Distinct pairs of neighbouring word classes over the square root of all words: how many
// different structures the writer puts words into, whatever the length of the text.
double structuralVariety(const Features& f) {
  return static_cast<double>(f.classPairs) / std::sqrt(std::max(1.0, static_cast<double>(f.words)));
}

// How far the parser's linkage of the sentences stands from the typical, positive when better;
// nought when the parser could not judge the text. A sentence the parser cannot link may hold a
// wrong word form, a word that fits no slot or a broken boundary, so the term belongs to
// accuracy, to lexical resource and to coherence alike, with the same weight in each.
double linkageTerm(const Features& f) {
  if (!f.linkage) return 0.0;
  return (f.linkage->linkedShare - kTypicalLinked) -
         0.066 * (f.linkage->leftOutPer100 - kTypicalLeftOut);
}

double runOnShare(const Features& f) {
  return static_cast<double>(f.runOns) / static_cast<double>(std::max<size_t>(f.sentences, 1));
}

// Length against the task: a text 1.2 times the minimum is where most answers stand; longer
// ones gain up to 2.4 times it, shorter ones lose steeply.
double lengthTerm(const Features& f) {
  double target = f.minimumWords > 0 ? f.minimumWords : 250.0;
  double words = std::clamp(static_cast<double>(f.words), 10.0, 2.4 * target);
  return 1.3 * std::log(words / (1.2 * target));
}

// `development` is the mean of the other three criteria: an answer is only as fully developed
// as its language lets it be, so some of their distance from the centre carries over.
CriterionScore taskCriterion(const Features& f, bool taskOne, double development) {
  CriterionScore c;
  c.key = taskOne ? "task_achievement" : "task_response";
  c.name = taskOne ? Message::TaskAchievement : Message::TaskResponse;
  double raw = kCentre + lengthTerm(f) + 0.3 * (development - kCentre);
  bool longEnough = f.minimumWords == 0 || f.words >= static_cast<size_t>(f.minimumWords);
  (longEnough ? c.strengths : c.improvements)
      .push_back(longEnough ? Message::StrengthLength : Message::ImproveLength);
  if (f.promptCoverage >= 0.4) {
    raw += 0.5;
    c.strengths.push_back(Message::StrengthRelevance);
  } else {
    raw -= f.promptCoverage >= 0.2 ? 0.5 : 1.5;
    c.improvements.push_back(Message::ImproveRelevance);
  }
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
  double linking = std::min<double>(6.0, static_cast<double>(f.linkingWords.size()));
  double raw = kCentre + 0.3 * (linking - kTypicalLinking) -
               1.8 * (runOnShare(f) - kTypicalRunOns) -
               2.8 * (f.lowerCaseStarts - kTypicalLowerStarts) -
               0.5 * (slipRate(f) - kTypicalSlips) + linkageTerm(f);
  raw += f.paragraphs >= 4 ? 0.5 : f.paragraphs == 3 ? 0.25 : f.paragraphs <= 1 ? -0.25 : 0.0;
  (linking >= 3 ? c.strengths : c.improvements)
      .push_back(linking >= 3 ? Message::StrengthLinking : Message::ImproveLinking);
  (f.paragraphs >= 3 ? c.strengths : c.improvements)
      .push_back(f.paragraphs >= 3 ? Message::StrengthParagraphs : Message::ImproveParagraphs);
  c.score = finish(raw);
  return c;
}

CriterionScore lexical(const Features& f) {
  CriterionScore c;
  c.key = "lexical_resource";
  c.name = Message::LexicalResource;
  double diversity = f.words >= kDiversityWords ? f.lexicalDiversity
                                                : std::min(f.lexicalDiversity, kTypicalDiversity);
  double raw =
      kCentre + 30.0 * (diversity - kTypicalDiversity) + 1.1 * (lexicalRange(f) - kTypicalRange) -
      2.7 * (spellingRate(f) - kTypicalSpelling) + 1.0 * (f.longWordShare - kTypicalLongWords) +
      0.75 * (per100(f.adverbsInLy, f.words) - kTypicalAdverbs) + linkageTerm(f);
  bool varied = diversity >= kTypicalDiversity + 0.02;
  (varied ? c.strengths : c.improvements)
      .push_back(varied ? Message::StrengthVocabulary : Message::ImproveVocabulary);
  (f.spellingErrors == 0 ? c.strengths : c.improvements)
      .push_back(f.spellingErrors == 0 ? Message::StrengthSpelling : Message::ImproveSpelling);
  c.score = finish(raw);
  return c;
}

CriterionScore grammar(const Features& f) {
  CriterionScore c;
  c.key = "grammatical_range_accuracy";
  c.name = Message::GrammaticalRange;
  double raw = kCentre - 4.6 * (grammarRate(f) - kTypicalGrammar) -
               2.8 * (f.lowerCaseStarts - kTypicalLowerStarts) -
               0.5 * (slipRate(f) - kTypicalSlips) + 1.0 * (f.longWordShare - kTypicalLongWords) +
               1.25 * (per100(f.passives, f.words) - kTypicalPassives) +
               0.65 * (per100(f.hedgingModals, f.words) - kTypicalModals) +
               0.65 * (structuralVariety(f) - kTypicalVariety) + linkageTerm(f);
  double complex = f.complexPerSentence;
  raw += complex >= 0.3 ? 0.5 : complex == 0 ? -0.5 : 0.0;
  (complex >= 0.3 ? c.strengths : c.improvements)
      .push_back(complex >= 0.3 ? Message::StrengthComplexSentences
                                : Message::ImproveComplexSentences);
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
  CriterionScore cohesion = coherence(features), words = lexical(features),
                 accuracy = grammar(features);
  double development = (cohesion.score + words.score + accuracy.score) / 3.0;
  std::vector<CriterionScore> criteria{taskCriterion(features, taskOne, development), cohesion,
                                       words, accuracy};
  if (per100(features.spellingErrors, features.words) > 100.0 * kMostUnknownShare) {
    for (CriterionScore& c : criteria) c.score = 0;
  }
  return criteria;
}

double meanScore(const std::vector<CriterionScore>& criteria) {
  double sum = 0;
  for (const CriterionScore& c : criteria) sum += c.score;
  return sum / static_cast<double>(std::max<size_t>(criteria.size(), 1));
}

double overallBand(const std::vector<CriterionScore>& criteria) {
  return roundToHalf(meanScore(criteria));
}

}  // namespace inkharbor::centre
