#pragma once
// Which word a learner most likely meant by a misspelling. Every dictionary word one edit away
// is weighed by how learners misspell: a doubled or missing double letter, a swapped pair, a
// vowel for a vowel, a silent letter left out and a key next to the right one are cheap; any
// other change is dear, and a word outside everyday use costs more than one in it. A word is
// proposed only when it is clearly cheaper than every other.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace inkharbor::centre {

using KnowsWord = std::function<bool(const std::string&)>;

// The one likely correction of a lower-case misspelling, or nullopt when there is none or
// several are about as likely.
std::optional<std::string> clearCorrection(std::string_view misspelling, const KnowsWord& knows,
                                           const KnowsWord& isCommon);

}  // namespace inkharbor::centre
