#pragma once
// Every correction of a text: the learner rules' findings, then misspellings outside them,
// each checked before it is proposed.

#include <set>
#include <string>
#include <vector>

#include "issue.h"
#include "spelling.h"
#include "text_analysis.h"

namespace inkharbor::centre {

// The text's issues in text order. Word-level issues never overlap one another, so each can be
// applied on its own; run-on sentences may contain other issues. `questionWords` are the
// lower-case words of the question, never misspellings.
std::vector<Issue> findIssues(const Analysis& analysis, SpellChecker& spelling,
                              const std::set<std::string>& questionWords);

}  // namespace inkharbor::centre
