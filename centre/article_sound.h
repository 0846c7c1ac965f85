#pragma once
// Whether a word begins with a vowel sound, which chooses between "a" and "an": "an hour",
// "a unit", "a one-off", "an MBA". Words whose sound the spelling does not settle are unsure.

#include <string_view>

namespace inkharbor::centre {

enum class Onset { Vowel, Consonant, Unsure };

// `word` as written (letter case tells an acronym spelt letter by letter).
Onset onsetOf(std::string_view word);

}  // namespace inkharbor::centre
