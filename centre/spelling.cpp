#include "spelling.h"

#include <hunspell.hxx>

#include <algorithm>
#include <filesystem>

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

bool startsSentence(const Analysis& analysis, size_t wordIndex) {
  return std::any_of(analysis.sentences.begin(), analysis.sentences.end(),
                     [&](const Sentence& s) { return s.firstWord == wordIndex; });
}

// Whether the dictionary should judge the word: names and acronyms are not its business.
bool isJudgeable(const Analysis& analysis, size_t index) {
  const std::string& word = analysis.words[index].text;
  if (word.size() < 2 || !isPlainAsciiWord(word)) return false;
  bool capital = word[0] >= 'A' && word[0] <= 'Z';
  if (capital && !startsSentence(analysis, index)) return false;
  return !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

SpellChecker::SpellChecker(const std::string& dictionary) {
  std::string aff = dictionary + ".aff", dic = dictionary + ".dic";
  if (!std::filesystem::exists(aff) || !std::filesystem::exists(dic)) return;
  hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  ready_ = true;
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::knows(const std::string& word) {
  return hunspell_->spell(word);
}

std::string SpellChecker::suggestionFor(const std::string& word) {
  std::vector<std::string> suggestions = hunspell_->suggest(word);
  return suggestions.empty() ? std::string() : suggestions.front();
}

std::vector<Issue> SpellChecker::findMisspellings(const Analysis& analysis,
                                                  const std::vector<Span>& taken) {
  std::vector<Issue> issues;
  if (!ready_) return issues;
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < analysis.words.size(); ++i) {
    const Word& word = analysis.words[i];
    if (overlapsAny(word.span, taken) || !isJudgeable(analysis, i)) continue;
    // Hyphenated words are right when each part is.
    bool known = true;
    size_t start = 0;
    while (start <= word.text.size()) {
      size_t hyphen = word.text.find('-', start);
      std::string part =
          word.text.substr(start, hyphen == std::string::npos ? hyphen : hyphen - start);
      if (!part.empty() && !knows(part)) known = false;
      if (hyphen == std::string::npos) break;
      start = hyphen + 1;
    }
    if (known) continue;
    issues.push_back(
        {word.span, "spelling", "minor", suggestionFor(word.text), Message::Spelling, {word.text}});
  }
  return issues;
}

}  // namespace inkharbor::centre
