#pragma once
// Measurable qualities of a text from which the criterion scores are derived.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "issue.h"
#include "text_analysis.h"

namespace inkharbor::centre {

struct Features {
  size_t words = 0;
  int minimumWords = 0;                   // the task's, 0 for free writing
  double promptCoverage = 0;              // share of the question's content words found in the text
  std::vector<std::string> linkingWords;  // distinct, in order of appearance
  size_t paragraphs = 0;
  double guiraud = 0;        // distinct words ÷ √words: vocabulary range
  double longWordShare = 0;  // words of seven letters or more
  double complexPerSentence = 0;
  double averageSentenceWords = 0;
  size_t spellingErrors = 0;
  size_t grammarErrors = 0;  // grammar and punctuation issues
  size_t runOns = 0;
  size_t sentences = 0;
  double lexicalDiversity = 0;  // moving-average type-token ratio over windows of 50 words
  double rareWordShare = 0;     // known words of four letters or more outside everyday use
  double meanWordLength = 0;    // letters
  double lowerCaseStarts = 0;   // share of sentences that begin with a small letter
  double commasPerSentence = 0;
  double sentenceLengthSpread = 0;  // standard deviation of sentence lengths, in words
};

// Whether a lower-case word is in everyday use (common_words.h).
using IsCommonWord = std::function<bool(const std::string&)>;

Features measure(const Analysis& analysis, std::string_view prompt, int minimumWords,
                 const std::vector<Issue>& issues, const IsCommonWord& isCommon);

}  // namespace inkharbor::centre
