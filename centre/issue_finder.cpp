#include "issue_finder.h"

#include <algorithm>

#include "learner_rules.h"
#include "quote_anchor.h"

namespace inkharbor::centre {
namespace {

bool overlaps(Span a, Span b) {
  return a.begin < b.end && b.begin < a.end;
}

bool overlapsKept(const Issue& issue, const std::vector<Issue>& kept) {
  if (issue.explanation == Message::RunOn) return false;
  return std::any_of(kept.begin(), kept.end(), [&](const Issue& other) {
    return other.explanation != Message::RunOn && overlaps(issue.span, other.span);
  });
}

bool writesKnownWords(const std::string& suggestion, SpellChecker& spelling) {
  Analysis written = analyse(suggestion);
  return std::all_of(written.words.begin(), written.words.end(), [&](const Word& word) {
    return spelling.knows(word.text) || spelling.knows(word.lower);
  });
}

// A correction is proposed only when every word it writes is one the dictionaries know, and
// its quote is the first place its passage occurs in the text, so that the writer's side
// finds it where it was meant (quote_anchor.h). Issues whose quotes cannot be made to lead,
// or that come to overlap an earlier one, are dropped.
std::vector<Issue> checkCorrections(const Analysis& analysis, std::vector<Issue> issues,
                                    SpellChecker& spelling) {
  std::vector<Issue> kept;
  for (Issue& issue : issues) {
    if (!issue.suggestion.empty() && !writesKnownWords(issue.suggestion, spelling)) {
      issue.suggestion.clear();
    }
    if (!anchorQuote(analysis, issue) || overlapsKept(issue, kept)) continue;
    kept.push_back(std::move(issue));
  }
  return kept;
}

}  // namespace

std::vector<Issue> findIssues(const Analysis& analysis, SpellChecker& spelling,
                              const std::set<std::string>& questionWords) {
  std::vector<Issue> found;
  for (Issue& issue : findLearnerErrors(analysis)) {
    if (!overlapsKept(issue, found)) found.push_back(std::move(issue));
  }
  std::vector<Span> taken;
  for (const Issue& issue : found) {
    if (issue.explanation != Message::RunOn) taken.push_back(issue.span);
  }
  for (Issue& issue : spelling.findMisspellings(analysis, taken, questionWords)) {
    found.push_back(std::move(issue));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const Issue& a, const Issue& b) { return a.span.begin < b.span.begin; });
  return checkCorrections(analysis, std::move(found), spelling);
}

}  // namespace inkharbor::centre
