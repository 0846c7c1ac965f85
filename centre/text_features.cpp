#include "text_features.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace inkharbor::centre {
namespace {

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

bool isLetters(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void measureSentences(const Analysis& analysis, Features& f) {
  f.sentences = analysis.sentences.size();
  if (f.sentences == 0) return;
  double n = static_cast<double>(f.sentences), mean = 0, squares = 0;
  size_t lower = 0, commas = 0;
  for (const Sentence& s : analysis.sentences) {
    mean += static_cast<double>(s.wordCount) / n;
    char first = analysis.words[s.firstWord].text[0];
    if (first >= 'a' && first <= 'z') ++lower;
    std::string_view text = analysis.passage(s.span);
    commas += static_cast<size_t>(std::count(text.begin(), text.end(), ','));
  }
  for (const Sentence& s : analysis.sentences) {
    double d = static_cast<double>(s.wordCount) - mean;
    squares += d * d / n;
  }
  f.sentenceLengthSpread = std::sqrt(squares);
  f.lowerCaseStarts = static_cast<double>(lower) / n;
  f.commasPerSentence = static_cast<double>(commas) / n;
}

}  // namespace

Features measure(const Analysis& analysis, std::string_view prompt, int minimumWords,
                 const std::vector<Issue>& issues, const IsCommonWord& isCommon) {
  Features f;
  f.words = analysis.wordCount;
  f.minimumWords = minimumWords;
  f.promptCoverage = coverageOf(prompt, analysis);
  f.linkingWords = findLinkingWords(analysis);
  f.paragraphs = analysis.paragraphs;
  std::set<std::string> distinct;
  size_t longWords = 0, complex = 0, letters = 0, judged = 0, rare = 0;
  for (const Word& word : analysis.words) {
    distinct.insert(word.lower);
    if (word.lower.size() >= 7) ++longWords;
    if (subordinators().count(word.lower)) ++complex;
    letters += word.lower.size();
    if (word.lower.size() >= 4 && isLetters(word.lower) && word.text[0] >= 'a') {
      ++judged;
      if (!isCommon(word.lower)) ++rare;
    }
  }
  f.lexicalDiversity = movingTypeTokenRatio(analysis.words);
  f.meanWordLength = static_cast<double>(letters) /
                     std::max<double>(1.0, static_cast<double>(analysis.words.size()));
  measureSentences(analysis, f);
  double total = std::max<double>(1.0, static_cast<double>(analysis.words.size()));
  f.guiraud = static_cast<double>(distinct.size()) / std::sqrt(total);
  f.longWordShare = static_cast<double>(longWords) / total;
  double sentences = std::max<double>(1.0, static_cast<double>(analysis.sentences.size()));
  f.complexPerSentence = static_cast<double>(complex) / sentences;
  f.averageSentenceWords = total / sentences;
  for (const Issue& issue : issues) {
    if (issue.type == "spelling") ++f.spellingErrors;
    if (issue.type == "grammar" || issue.type == "punctuation") ++f.grammarErrors;
    if (issue.explanation == Message::RunOn) ++f.runOns;
  }
  // Misspellings are outside everyday use too; only known rare words show range.
  size_t knownRare = rare > f.spellingErrors ? rare - f.spellingErrors : 0;
  f.rareWordShare = judged ? static_cast<double>(knownRare) / static_cast<double>(judged) : 0.0;
  return f;
}

}  // namespace inkharbor::centre
