#pragma once
// Common errors of learners of English, found by rule: double comparatives ("more easier"),
// "then" for "than", "lifes", its and it's, doubled words, run-on sentences, a/an, plurals of
// uncountable nouns, "could of", "in the other hand" and a lower-case "i".

#include <vector>

#include "issue.h"
#include "text_analysis.h"

namespace inkharbor::centre {

std::vector<Issue> findLearnerErrors(const Analysis& analysis);

// Sentences longer than this many words are marked as run-on.
inline constexpr size_t kRunOnWords = 40;

}  // namespace inkharbor::centre
