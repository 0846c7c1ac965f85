/*
 * Turns an Analysis, the task's question and the issues found elsewhere into the Features from
 * which criterion scores are derived. measure fills most fields directly, then hands the same
 * Features to measureSentences and measureForms. Both of these add to conventionSlips, so neither
 * may reset it. Word-list measures work on the lower-case forms, and linkage is never set here, so
 * it stays nullopt.
 */
#include "text_features.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "structure_words.h"

namespace inkharbor::centre {
namespace {

// Words left out when the question's content words are gathered, including the usual wording of
// essay questions such as "extent" and "agree".
const std::set<std::string>& stopWords() {
  static const std::set<std::string> words{
      "a",     "an",     "the",   "and",      "or",    "but",    "of",      "to",    "in",
      "on",    "for",    "is",    "are",      "was",   "be",     "it",      "that",  "this",
      "with",  "as",     "by",    "at",       "from",  "do",     "does",    "you",   "your",
      "what",  "extent", "agree", "disagree", "some",  "people", "believe", "think", "than",
      "more",  "most",   "ever",  "before",   "today", "their",  "they",    "them",  "its",
      "has",   "have",   "why",   "how",      "which", "who",    "should",  "would", "can",
      "could", "not",    "other", "others"};
  return words;
}

// Linking words and phrases, each as a sequence of lower-case words.
const std::vector<std::vector<std::string>>& linkers() {
  static const std::vector<std::vector<std::string>> phrases{{"firstly"},
                                                             {"secondly"},
                                                             {"thirdly"},
                                                             {"finally"},
                                                             {"moreover"},
                                                             {"furthermore"},
                                                             {"however"},
                                                             {"therefore"},
                                                             {"thus"},
                                                             {"consequently"},
                                                             {"nevertheless"},
                                                             {"although"},
                                                             {"whereas"},
                                                             {"meanwhile"},
                                                             {"overall"},
                                                             {"for", "example"},
                                                             {"for", "instance"},
                                                             {"in", "addition"},
                                                             {"in", "conclusion"},
                                                             {"on", "the", "other", "hand"},
                                                             {"as", "a", "result"},
                                                             {"that", "said"},
                                                             {"in", "contrast"},
                                                             {"to", "sum", "up"},
                                                             {"in", "my", "opinion"},
                                                             {"in", "my", "view"}};
  return phrases;
}

const std::set<std::string>& subordinators() {
  static const std::set<std::string> words{"because", "although", "which",   "who",  "whom",
                                           "whose",   "while",    "whereas", "if",   "unless",
                                           "when",    "since",    "though",  "where"};
  return words;
}

// Tries every phrase at every word position against the following lower-case words. Each matched
// phrase is joined with single spaces and kept once, at its first appearance, so "In addition ...
// in addition" gives a single "in addition".
std::vector<std::string> findLinkingWords(const Analysis& analysis) {
  std::vector<std::string> found;
  const std::vector<Word>& words = analysis.words;
  for (size_t i = 0; i < words.size(); ++i) {
    for (const std::vector<std::string>& phrase : linkers()) {
      if (i + phrase.size() > words.size()) continue;
      bool match = true;
      for (size_t k = 0; k < phrase.size() && match; ++k) match = words[i + k].lower == phrase[k];
      if (!match) continue;
      std::string joined;
      for (const std::string& part : phrase) joined += (joined.empty() ? "" : " ") + part;
      if (std::find(found.begin(), found.end(), joined) == found.end()) found.push_back(joined);
    }
  }
  return found;
}

// Content words of the question are those longer than two bytes that are not stop words. The
// result is the share of them found in the text, from 0 to 1, and 1 when the question has none.
// Matching compares at most the first five bytes, so the key "technology" is met by "technical",
// and a three-letter key such as "art" by "article".
double coverageOf(std::string_view prompt, const Analysis& analysis) {
  Analysis question = analyse(prompt);
  std::set<std::string> wanted, present;
  for (const Word& word : question.words) {
    if (word.lower.size() > 2 && !stopWords().count(word.lower)) wanted.insert(word.lower);
  }
  if (wanted.empty()) return 1.0;
  for (const Word& word : analysis.words) {
    for (const std::string& key : wanted) {
      // A shared stem of five letters counts: "belonging" answers "belong".
      size_t stem = std::min<size_t>(key.size(), 5);
      if (word.lower.compare(0, stem, key, 0, stem) == 0) present.insert(key);
    }
  }
  return static_cast<double>(present.size()) / static_cast<double>(wanted.size());
}

constexpr size_t kDiversityWindow = 50;

// The mean share of distinct words in every window of 50 running words (the whole text when
// it is shorter), which unlike a plain ratio does not fall as a text grows longer.
double movingTypeTokenRatio(const std::vector<Word>& words) {
  // Slides the window one word at a time, adding the new word and dropping the oldest, and erases
  // an entry when it reaches zero so counts.size() is the number of distinct words inside. For
  // example, 120 words give 71 windows, while 30 words give one window whose ratio is returned. An
  // empty text gives 0.
  if (words.empty()) return 0;
  size_t window = std::min(kDiversityWindow, words.size());
  std::map<std::string, int> counts;
  for (size_t i = 0; i < window; ++i) ++counts[words[i].lower];
  double sum = static_cast<double>(counts.size()) / static_cast<double>(window);
  size_t windows = 1;
  for (size_t i = window; i < words.size(); ++i) {
    ++counts[words[i].lower];
    if (--counts[words[i - window].lower] == 0) counts.erase(words[i - window].lower);
    sum += static_cast<double>(counts.size()) / static_cast<double>(window);
    ++windows;
  }
  return sum / static_cast<double>(windows);
}

const std::set<std::string>& formsOfBe() {
  static const std::set<std::string> words{"is", "are", "was", "were", "be", "been", "being", "am"};
  return words;
}

// Needs at least two bytes before the ending, so "used" ends in "ed" but "red" does not, and "fly"
// does not end in "ly".
bool endsWith(const std::string& word, std::string_view end) {
  return word.size() > end.size() + 1 &&
         word.compare(word.size() - end.size(), end.size(), end) == 0;
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A punctuation mark with a space before it ("word ,"), or between two letters with no space
// after it ("word,word", "end.Next"). A full stop before a small letter or after a one-letter
// part is left alone: "e.g.", "U.S.", "www.site.com".
size_t spacingSlips(std::string_view text) {
  size_t slips = 0;
  for (size_t at = 1; at < text.size(); ++at) {
    char c = text[at];
    if (c != ',' && c != '.' && c != '!' && c != '?' && c != ';' && c != ':') continue;
    char before = text[at - 1], after = at + 1 < text.size() ? text[at + 1] : ' ';
    // A space before the mark is a slip unless a full stop follows, so the first dot of " ..." is
    // not counted, and the later dots have no space before them.
    if (before == ' ' && after != '.') ++slips;
    if (!isLetter(before) || !isLetter(after)) continue;
    // Traced: in "home.Then" the stop sits between letters, with the letter "m" two back, so it
    // counts; in "a.B" after a space, the space two back lets it pass. A comma or other mark
    // between letters always counts.
    bool stopInName =
        c == '.' && ((after >= 'a' && after <= 'z') || at < 2 || !isLetter(text[at - 2]));
    if (!stopInName) ++slips;
  }
  return slips;
}

// Distinct words, slips of written form, and the structures that show grammatical range.
void measureForms(const Analysis& analysis, Features& f) {
  std::set<std::string> distinct;
  size_t smallI = 0;
  for (size_t i = 0; i < analysis.words.size(); ++i) {
    const Word& word = analysis.words[i];
    distinct.insert(word.lower);
    if (word.text == "i") ++smallI;
    if (isHedgingModal(word.lower)) ++f.hedgingModals;
    if (endsWith(word.lower, "ly") && word.lower.size() >= 5) ++f.adverbsInLy;
    if (i + 1 < analysis.words.size() && formsOfBe().count(word.lower) &&
        endsWith(analysis.words[i + 1].lower, "ed")) {
      ++f.passives;
    }
  }
  f.distinctWords = distinct.size();
  f.classPairs = distinctClassPairs(analysis.words);
  f.conventionSlips += smallI + spacingSlips(analysis.text);
}

// The share of sentences that begin with a small letter: where a learner's sentences begin and
// end is a matter of accuracy and of coherence alike.
void measureSentences(const Analysis& analysis, Features& f) {
  f.sentences = analysis.sentences.size();
  if (f.sentences == 0) return;
  size_t lower = 0;
  for (const Sentence& s : analysis.sentences) {
    char first = analysis.words[s.firstWord].text[0];
    if (first >= 'a' && first <= 'z') ++lower;
  }
  f.conventionSlips += lower;
  f.lowerCaseStarts = static_cast<double>(lower) / static_cast<double>(f.sentences);
}

}  // namespace

Features measure(const Analysis& analysis, std::string_view prompt, int minimumWords,
                 const std::vector<Issue>& issues) {
  Features f;
  f.words = analysis.wordCount;
  f.minimumWords = minimumWords;
  f.promptCoverage = coverageOf(prompt, analysis);
  f.linkingWords = findLinkingWords(analysis);
  f.paragraphs = analysis.paragraphs;
  size_t longWords = 0, complex = 0;
  for (const Word& word : analysis.words) {
    if (word.lower.size() >= 7) ++longWords;
    if (subordinators().count(word.lower)) ++complex;
  }
  f.lexicalDiversity = movingTypeTokenRatio(analysis.words);
  measureSentences(analysis, f);
  measureForms(analysis, f);
  // Long words are judged by the byte length of their lower form, seven or more. Both shares
  // divide by at least 1, so an empty text gives 0 instead of dividing by zero.
  double total = std::max<double>(1.0, static_cast<double>(analysis.words.size()));
  f.longWordShare = static_cast<double>(longWords) / total;
  double sentences = std::max<double>(1.0, static_cast<double>(analysis.sentences.size()));
  f.complexPerSentence = static_cast<double>(complex) / sentences;
  // Issue types are matched as exact strings. An issue with the run-on explanation is counted in
  // runOns as well as under its type, so it can also add to grammarErrors.
  for (const Issue& issue : issues) {
    if (issue.type == "spelling") ++f.spellingErrors;
    if (issue.type == "grammar" || issue.type == "punctuation") ++f.grammarErrors;
    if (issue.explanation == Message::RunOn) ++f.runOns;
  }
  return f;
}

}  // namespace inkharbor::centre
