#pragma once
// The words in everyday use: the small word lists of British and American English (SCOWL's
// commonest words with their inflections). They tell a likely correction from a rare word
// one letter away.

#include <string>
#include <unordered_set>
#include <vector>

namespace inkharbor::centre {

class CommonWords {
 public:
  // Each path is a list of words, one a line; missing files leave the set smaller.
  explicit CommonWords(const std::vector<std::string>& lists);

  bool ready() const { return !words_.empty(); }

  // Whether the lower-case word is in everyday use.
  bool contains(const std::string& lower) const { return words_.count(lower) > 0; }

 private:
  std::unordered_set<std::string> words_;
};

}  // namespace inkharbor::centre
