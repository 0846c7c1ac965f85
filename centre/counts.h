#pragma once
// A number with its noun in the feedback language, by the CLDR plural rules: English "1 word",
// "2 words"; Russian "1 слово", "2 слова", "5 слов"; Uzbek keeps the noun singular
// ("5 ta so‘z").

#include <string>

#include "messages.h"

namespace inkharbor::centre {

enum class Counted {
  Words,
  WordsAtLeast,  // after "at least": Russian "не меньше 21 слова", "не меньше 25 слов"
  Corrections,
  Paragraphs,
  SpellingMistakes,
  GrammarErrors,
};

// The CLDR plural category of a whole number: "one", "few", "many" or "other".
std::string pluralCategory(Language language, size_t n);

std::string counted(Language language, Counted noun, size_t n);

}  // namespace inkharbor::centre
