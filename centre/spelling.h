#pragma once
// Misspellings found with Hunspell and English dictionaries: a word is right when any of the
// dictionaries knows it (British and American spellings are both right) or when the question
// uses it. Capitalised words inside a sentence are taken for names and left alone, and so are
// words with digits or letters outside ASCII, which the dictionaries cannot judge. A
// correction is offered only when one word is clearly the likeliest (spelling_correction.h).

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common_words.h"
#include "issue.h"
#include "text_analysis.h"

class Hunspell;

namespace inkharbor::centre {

class SpellChecker {
 public:
  // Each dictionary is a path without its extension, e.g. /usr/share/hunspell/en_GB; each
  // list of common words a file of words, one a line.
  SpellChecker(const std::vector<std::string>& dictionaries,
               const std::vector<std::string>& commonWordLists);
  ~SpellChecker();

  // Whether every dictionary and some common words were found.
  bool ready() const { return ready_ && common_.ready(); }

  // Whether a dictionary knows the word as written.
  bool knows(const std::string& word);

  // Words no dictionary knows, except those inside `taken` (already corrected) and those of
  // the question.
  std::vector<Issue> findMisspellings(const Analysis& analysis, const std::vector<Span>& taken,
                                      const std::set<std::string>& questionWords);

 private:
  bool knowsLocked(const std::string& word);
  bool knowsEveryPart(const std::string& word);
  std::string suggestionFor(const std::string& word);

  std::vector<std::unique_ptr<Hunspell>> dictionaries_;
  CommonWords common_;
  bool ready_ = false;
  std::mutex mutex_;
};

}  // namespace inkharbor::centre
