/*
 * Measures how well a sentence parser links a text: eligible sentences are taken shortest first,
 * their curly quotes are straightened, and they are parsed until the word budget runs out. The
 * fully linked sentences and the left-out words are then counted into a Linkage.
 */
#include "linked_sentences.h"

#include <algorithm>
#include <string>
#include <vector>

namespace inkharbor::centre {
namespace {

constexpr size_t kFewestWords = 3;
constexpr size_t kMostWords = 40;
constexpr size_t kWordBudget = 100;

// The sentence as the parser reads it: curly quotation marks made straight.
std::string plainSentence(std::string_view passage) {
  std::string plain;
  plain.reserve(passage.size());
  for (size_t at = 0; at < passage.size(); ++at) {
    std::string_view rest = passage.substr(at);
    // In UTF-8 each of these marks is three bytes, so adding 2 here plus the loop's ++at skips the
    // whole mark.
    if (rest.starts_with("\u2018") || rest.starts_with("\u2019")) {
      plain += '\'';
      at += 2;
    } else if (rest.starts_with("\u201c") || rest.starts_with("\u201d")) {
      plain += '"';
      at += 2;
    } else {
      plain += passage[at];
    }
  }
  return plain;
}

// The sentences worth parsing, shortest first; among equals, in the order of the text.
std::vector<const Sentence*> shortestFirst(const Analysis& analysis) {
  std::vector<const Sentence*> chosen;
  for (const Sentence& s : analysis.sentences) {
    if (s.wordCount >= kFewestWords && s.wordCount <= kMostWords) chosen.push_back(&s);
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const Sentence* a, const Sentence* b) {
    return a->wordCount < b->wordCount;
  });
  return chosen;
}

}  // namespace

std::optional<Linkage> measureLinkage(const Analysis& analysis, SentenceParser& parser) {
  size_t parsed = 0, linked = 0, words = 0, leftOut = 0;
  for (const Sentence* s : shortestFirst(analysis)) {
    // Later sentences are no shorter, so none of them would fit either. With counts 3, 30, 40 and
    // 40, parsing stops at 73 words.
    if (words + s->wordCount > kWordBudget) break;
    words += s->wordCount;
    ++parsed;
    int unlinked = parser.wordsLeftOut(plainSentence(analysis.passage(s->span)));
    if (unlinked == 0) ++linked;
    leftOut += static_cast<size_t>(unlinked);
  }
  if (parsed == 0) return std::nullopt;
  // Example: 3 of 4 sentences fully linked, with 2 words left out of 50, gives 0.75 and 4.0.
  return Linkage{static_cast<double>(linked) / static_cast<double>(parsed),
                 100.0 * static_cast<double>(leftOut) / static_cast<double>(words)};
}

}  // namespace inkharbor::centre
