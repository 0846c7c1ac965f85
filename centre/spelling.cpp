#include "spelling.h"

#include <hunspell.hxx>

#include <algorithm>
#include <filesystem>

#include "spelling_correction.h"

namespace inkharbor::centre {
namespace {

bool overlapsAny(Span span, const std::vector<Span>& taken) {
  return std::any_of(taken.begin(), taken.end(),
                     [&](Span other) { return span.begin < other.end && other.begin < span.end; });
}

bool isPlainAsciiWord(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-';
  });
}

bool isUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

bool startsSentence(const Analysis& analysis, size_t wordIndex) {
  return std::any_of(analysis.sentences.begin(), analysis.sentences.end(),
                     [&](const Sentence& s) { return s.firstWord == wordIndex; });
}

// The second half of a contraction written apart ("do n't", "it 's"), as some texts are
// split into words: the half on its own is no misspelling, and nor is the stem before it.
bool isSplitContraction(const Analysis& analysis, size_t index) {
  auto isClitic = [](const std::string& lower) { return lower == "n't"; };
  if (isClitic(analysis.words[index].lower)) return true;
  return index + 1 < analysis.words.size() && isClitic(analysis.words[index + 1].lower);
}

// Whether the dictionary should judge the word: names and acronyms are not its business.
bool isJudgeable(const Analysis& analysis, size_t index) {
  const std::string& word = analysis.words[index].text;
  if (word.size() < 2 || !isPlainAsciiWord(word) || isSplitContraction(analysis, index)) {
    return false;
  }
  if (isUpper(word[0]) && !startsSentence(analysis, index)) return false;
  return !std::all_of(word.begin(), word.end(), isUpper);
}

bool namesLanguageOrDate(const std::string& lower) {
  for (std::string_view ending : {"ish", "ian", "ese", "ean", "day", "uary", "ember"}) {
    if (lower.size() > ending.size() &&
        lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

SpellChecker::SpellChecker(const std::vector<std::string>& dictionaries,
                           const std::vector<std::string>& commonWordLists)
    : common_(commonWordLists) {
  ready_ = !dictionaries.empty();
  for (const std::string& dictionary : dictionaries) {
    std::string aff = dictionary + ".aff", dic = dictionary + ".dic";
    if (!std::filesystem::exists(aff) || !std::filesystem::exists(dic)) {
      ready_ = false;
      continue;
    }
    dictionaries_.push_back(std::make_unique<Hunspell>(aff.c_str(), dic.c_str()));
  }
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::knows(const std::string& word) {
  std::lock_guard lock(mutex_);
  return knowsLocked(word);
}

bool SpellChecker::knowsLocked(const std::string& word) {
  return std::any_of(dictionaries_.begin(), dictionaries_.end(),
                     [&](const std::unique_ptr<Hunspell>& d) { return d->spell(word); });
}

// Hyphenated words are right when each part is.
bool SpellChecker::knowsEveryPart(const std::string& word) {
  size_t start = 0;
  while (start <= word.size()) {
    size_t hyphen = word.find('-', start);
    std::string part = word.substr(start, hyphen == std::string::npos ? hyphen : hyphen - start);
    if (!part.empty() && !knowsLocked(part)) return false;
    if (hyphen == std::string::npos) break;
    start = hyphen + 1;
  }
  return true;
}

std::string SpellChecker::suggestionFor(const std::string& word) {
  if (word.find('-') != std::string::npos) return {};
  std::string lower = word;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A language, a people, a day or a month written small ("russian", "monday") wants only its
  // capital; other words known only with a capital are names, not what the writer meant.
  std::string capitalised = lower;
  capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
  if (namesLanguageOrDate(lower) && knowsLocked(capitalised)) return capitalised;
  std::optional<std::string> correction = clearCorrection(
      lower, [this](const std::string& candidate) { return knowsLocked(candidate); },
      [this](const std::string& candidate) { return common_.contains(candidate); });
  if (!correction) return {};
  if (isUpper(word[0])) (*correction)[0] = static_cast<char>(std::toupper((*correction)[0]));
  return *correction;
}

std::vector<Issue> SpellChecker::findMisspellings(const Analysis& analysis,
                                                  const std::vector<Span>& taken,
                                                  const std::set<std::string>& questionWords) {
  std::vector<Issue> issues;
  std::lock_guard lock(mutex_);
  if (dictionaries_.empty()) return issues;
  for (size_t i = 0; i < analysis.words.size(); ++i) {
    const Word& word = analysis.words[i];
    if (overlapsAny(word.span, taken) || !isJudgeable(analysis, i)) continue;
    if (questionWords.count(word.lower) || knowsEveryPart(word.text)) continue;
    // A capital at the start of a sentence says nothing: "Colour" is right when "colour" is.
    if (isUpper(word.text[0]) && knowsEveryPart(word.lower)) continue;
    std::string suggestion = suggestionFor(word.text);
    // A capitalised word opening a sentence with no likely correction is taken for a name.
    if (isUpper(word.text[0]) && suggestion.empty()) continue;
    issues.push_back({word.span, "spelling", "minor", suggestion, Message::Spelling, {word.text}});
  }
  return issues;
}

}  // namespace inkharbor::centre
