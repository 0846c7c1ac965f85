#pragma once
// Common errors of learners of English, found by rule, with the slips of Russian and Uzbek
// speakers in mind: "I am agree", "people is", "depends from", "discussed about", "most of
// students", "he have", "can goes", "informations", "a help", a and an chosen by sound, double
// comparatives ("more easier"), "then" for "than", "lifes", its and it's, doubled words,
// "could of", "in the other hand", a lower-case "i" and run-on sentences. Each rule fires only
// where its context makes the error plain; each quote holds whole words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "issue.h"
#include "text_analysis.h"

namespace inkharbor::centre {

std::vector<Issue> findLearnerErrors(const Analysis& analysis);

// Sentences longer than this many words are marked as run-on.
inline constexpr size_t kRunOnWords = 40;

// A run-on sentence split in two at the ", and", ", but" or ", so" nearest its middle, or
// nothing when it has none.
std::optional<std::string> splitRunOn(std::string_view sentence);

}  // namespace inkharbor::centre
