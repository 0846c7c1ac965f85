#pragma once
// Measurable qualities of a text from which the criterion scores are derived.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "issue.h"
#include "linked_sentences.h"
#include "text_analysis.h"

namespace inkharbor::centre {

struct Features {
  size_t words = 0;
  int minimumWords = 0;                   // the task's, 0 for free writing
  double promptCoverage = 0;              // share of the question's content words found in the text
  std::vector<std::string> linkingWords;  // distinct, in order of appearance
  size_t paragraphs = 0;
  double longWordShare = 0;  // words of seven letters or more
  double complexPerSentence = 0;
  size_t spellingErrors = 0;
  size_t grammarErrors = 0;  // grammar and punctuation issues
  size_t runOns = 0;
  size_t sentences = 0;
  double lexicalDiversity = 0;  // moving-average type-token ratio over windows of 50 words
  double lowerCaseStarts = 0;   // share of sentences that begin with a small letter
  size_t distinctWords = 0;
  // Slips of written form: a sentence begun with a small letter, "i" for "I", a space before a
  // punctuation mark or none after it.
  size_t conventionSlips = 0;
  size_t passives = 0;       // a form of "be" before a past participle in -ed
  size_t hedgingModals = 0;  // "would", "could", "might" and the like
  size_t adverbsInLy = 0;    // words of five letters or more ending in -ly
  size_t classPairs = 0;     // distinct pairs of neighbouring word classes
  // How well the grammar parser links the sentences (linked_sentences.h); nullopt when there
  // is no parser or no sentence it could judge.
  std::optional<Linkage> linkage;
};

Features measure(const Analysis& analysis, std::string_view prompt, int minimumWords,
                 const std::vector<Issue>& issues);

}  // namespace inkharbor::centre
