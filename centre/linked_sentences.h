#pragma once
// How well English grammar links a text's sentences, a measure of grammatical control that sees
// past the few errors the centre is sure enough to correct.

#include <optional>

#include "sentence_parser.h"
#include "text_analysis.h"

namespace inkharbor::centre {

struct Linkage {
  double linkedShare = 0;    // share of the parsed sentences that link fully
  double leftOutPer100 = 0;  // words the parser must leave out, per 100 words parsed
};

// The linkage of the text's sentences, or nullopt when none could be parsed. Parsing costs
// time that grows with a sentence's length, so the shortest sentences of three words or more
// are parsed first, until about 100 words have been parsed; a sentence of more than 40 words
// is never parsed.
std::optional<Linkage> measureLinkage(const Analysis& analysis, SentenceParser& parser);

}  // namespace inkharbor::centre
