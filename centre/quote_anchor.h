#pragma once
// Quotes that lead to their place: the writer's side finds a quote by its first occurrence in
// the assessed text, so a quote that occurs earlier (a lone "i", a word written twice) is
// widened by whole words until its first occurrence is its own place.

#include "issue.h"
#include "text_analysis.h"

namespace inkharbor::centre {

// Widens the issue's quote (and its suggestion with it) by up to three words after it, then
// up to three before it. False when no such quote leads to the issue's place.
bool anchorQuote(const Analysis& analysis, Issue& issue);

}  // namespace inkharbor::centre
