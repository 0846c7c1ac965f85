#pragma once
// The three measures of the practice centre's feedback against human judgements: whether a
// correction agrees with a human correction of its sentence, and Spearman's rank correlation.

#include <string>
#include <string_view>
#include <vector>

namespace inkharbor::bench {

// Lower-cased words (letters, digits and apostrophes) and single punctuation marks.
std::vector<std::string> tokens(std::string_view text);

// The tokens of the word before `quote`, the suggestion and the word after it, the words being
// the nearest tokens of `sentence` on each side of the quote found at `at`.
std::vector<std::string> editInContext(std::string_view sentence, size_t at, size_t length,
                                       std::string_view suggestion);

// Whether `sequence` occurs, token for token, in one of the references.
bool agreesWithAny(const std::vector<std::string>& sequence,
                   const std::vector<std::string>& references);

// Spearman's ρ: Pearson's correlation of the ranks, ties given their mean rank.
double spearman(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace inkharbor::bench
