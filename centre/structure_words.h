#pragma once
// The grammatical range of a text as its words show it: the closed classes of English
// (prepositions, determiners, pronouns, conjunctions, auxiliaries), modal verbs of possibility
// and obligation, and a coarse class of every word, whose neighbouring pairs tell how varied
// the writer's structures are.

#include <string>
#include <vector>

#include "text_analysis.h"

namespace inkharbor::centre {

// Whether the lower-case word belongs to a closed class of English.
bool isStructureWord(const std::string& lower);

// "would", "could", "might", "may", "should", "must", "shall": the modals with which a writer
// weighs a claim rather than states it.
bool isHedgingModal(const std::string& lower);

// The number of distinct pairs of neighbouring word classes, a structure word being its own
// class and any other word classed by its ending (-ing, -ed, -ly, -tion, -ment, -s or none).
size_t distinctClassPairs(const std::vector<Word>& words);

}  // namespace inkharbor::centre
