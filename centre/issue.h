#pragma once
// One correction: an exact passage of the text, what kind of error it is, and what to write
// instead.

#include <string>
#include <vector>

#include "messages.h"
#include "text_analysis.h"

namespace inkharbor::centre {

struct Issue {
  Span span;
  std::string type;      // grammar, vocabulary, spelling, punctuation, style, coherence, task
  std::string severity;  // major or minor
  std::string suggestion;
  Message explanation;
  std::vector<std::string> explanationArgs;
};

}  // namespace inkharbor::centre
