/*
 * Classifies lower-case English words to measure grammatical range: a fixed set of closed-class
 * words, a smaller set of hedging modals, and a coarse class for each word whose neighbouring
 * pairs are counted. The sets are function-local statics built on the first call and only read
 * afterwards. Lookups are exact and case-sensitive, so callers must pass the word already in lower
 * case, as in Word::lower: "The" is not found, only "the".
 */
#include "structure_words.h"

#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace inkharbor::centre {

bool isStructureWord(const std::string& lower) {
  static const std::unordered_set<std::string> words{
      // prepositions
      "about", "above", "across", "after", "against", "along", "among", "around", "as", "at",
      "before", "behind", "below", "beneath", "beside", "between", "beyond", "by", "despite",
      "during", "except", "for", "from", "in", "inside", "into", "like", "near", "of", "off", "on",
      "onto", "out", "outside", "over", "past", "since", "through", "throughout", "toward",
      "towards", "under", "until", "upon", "with", "within", "without", "to",
      // determiners and quantifiers
      "a", "an", "the", "this", "that", "these", "those", "some", "any", "each", "every", "either",
      "neither", "both", "all", "many", "much", "more", "most", "few", "less", "least", "several",
      "such", "other", "another", "no",
      // pronouns
      "it", "its", "they", "them", "their", "he", "she", "him", "her", "his", "we", "us", "our",
      "i", "me", "my", "you", "your", "one", "ones", "there", "here",
      // conjunctions and relatives
      "and", "but", "or", "nor", "so", "yet", "because", "although", "though", "while", "whereas",
      "if", "unless", "whether", "than", "which", "who", "whom", "whose", "what", "where", "when",
      "why", "how",
      // auxiliaries and modals
      "be", "is", "are", "was", "were", "been", "being", "am", "have", "has", "had", "having", "do",
      "does", "did", "can", "will", "would", "could", "might", "may", "should", "must", "shall",
      // adverbs that build structure
      "not", "also", "even", "only", "just", "very", "too", "then", "however", "therefore", "thus"};
  return words.count(lower) > 0;
}

bool isHedgingModal(const std::string& lower) {
  static const std::unordered_set<std::string> words{"would",  "could", "might", "may",
                                                     "should", "must",  "shall"};
  return words.count(lower) > 0;
}

namespace {

// A structure word is its own class, so "the" and "a" count as different classes. The returned
// view points into `lower`, which must outlive it; in distinctClassPairs it does, because it is a
// member of the words vector.
std::string_view wordClass(const std::string& lower) {
  if (isStructureWord(lower)) return lower;
  // Only words of five letters or more are classed by ending. That also keeps every ending, at
  // most four letters long, inside the word for compare. So "ring" and "uses" stay in the empty
  // class, while "walked" gets "ed".
  if (lower.size() >= 5) {
    for (std::string_view ending : {"ing", "ed", "ly", "tion", "ment", "s"}) {
      if (lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0) return ending;
    }
  }
  return "";
}

}  // namespace

// Pairs are ordered, so ("the", "") and ("", "the") differ, and fewer than two words give 0. For
// "the cat walked" the pairs are ("the", "") and ("", "ed"), giving 2.
size_t distinctClassPairs(const std::vector<Word>& words) {
  std::set<std::pair<std::string_view, std::string_view>> pairs;
  for (size_t i = 1; i < words.size(); ++i) {
    pairs.emplace(wordClass(words[i - 1].lower), wordClass(words[i].lower));
  }
  return pairs.size();
}

}  // namespace inkharbor::centre
