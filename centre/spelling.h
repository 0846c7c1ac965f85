#pragma once
// Misspellings found with Hunspell and an English dictionary. Capitalised words inside a
// sentence are taken for names and left alone, and so are words with digits or letters
// outside ASCII, which the dictionary cannot judge.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "issue.h"
#include "text_analysis.h"

class Hunspell;

namespace inkharbor::centre {

class SpellChecker {
 public:
  // `dictionary` is the path without extension, e.g. /usr/share/hunspell/en_US.
  explicit SpellChecker(const std::string& dictionary);
  ~SpellChecker();

  bool ready() const { return ready_; }

  // Words the dictionary does not know, except those inside `taken` (already corrected).
  std::vector<Issue> findMisspellings(const Analysis& analysis, const std::vector<Span>& taken);

 private:
  bool knows(const std::string& word);
  std::string suggestionFor(const std::string& word);

  std::unique_ptr<Hunspell> hunspell_;
  bool ready_ = false;
  std::mutex mutex_;
};

}  // namespace inkharbor::centre
