/*
 * Moves an issue's quote to a span whose first occurrence in the text starts at the issue's own
 * place. It widens by whole words forward first and backward second, at most kMostExtraWords on
 * each side, and carries the suggestion along so it still replaces the whole quote.
 */
#include "quote_anchor.h"

namespace inkharbor::centre {
namespace {

constexpr size_t kMostExtraWords = 3;

bool leads(const Analysis& analysis, Span span) {
  return analysis.text.find(analysis.passage(span)) == span.begin;
}

// The index of the first word that begins at or after `at`, or the number of words.
size_t wordFrom(const Analysis& analysis, size_t at) {
  size_t i = 0;
  while (i < analysis.words.size() && analysis.words[i].span.begin < at) ++i;
  return i;
}

}  // namespace

bool anchorQuote(const Analysis& analysis, Issue& issue) {
  if (leads(analysis, issue.span)) return true;
  Span span = issue.span;
  std::string suggestion = issue.suggestion;
  size_t next = wordFrom(analysis, span.end);
  for (size_t extra = 0; extra < kMostExtraWords && next < analysis.words.size(); ++extra, ++next) {
    Span wider{span.begin, analysis.words[next].span.end};
    if (!suggestion.empty()) {
      suggestion += std::string(analysis.text.substr(span.end, wider.end - span.end));
    }
    span = wider;
    if (leads(analysis, span)) {
      issue.span = span;
      issue.suggestion = suggestion;
      return true;
    }
  }
  // Backward widening restarts from the original quote, not from the forward-widened one.
  span = issue.span;
  suggestion = issue.suggestion;
  size_t first = wordFrom(analysis, span.begin);
  for (size_t extra = 0; extra < kMostExtraWords && first > 0; ++extra) {
    --first;
    Span wider{analysis.words[first].span.begin, span.end};
    if (!suggestion.empty()) {
      suggestion =
          std::string(analysis.text.substr(wider.begin, span.begin - wider.begin)) + suggestion;
    }
    span = wider;
    if (leads(analysis, span)) {
      issue.span = span;
      issue.suggestion = suggestion;
      return true;
    }
  }
  return false;
}

}  // namespace inkharbor::centre
