/*
 * Checks that counted writes a number and a noun in the chosen language, matching each row's exact
 * text. The Russian rows pin endings that depend on the last digits: 1 and 21 take one form, 254
 * and 3 another, and 11, 112 and 5 a third.
 */
#include <gtest/gtest.h>

#include "counts.h"

namespace inkharbor::centre {
namespace {

// One table row. The returned string must equal text byte for byte, including the non-ASCII
// letters of the Russian and Uzbek forms.
struct CountCase {
  Language language;
  Counted noun;
  size_t n;
  const char* text;
};

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, FollowThePluralRulesOfTheLanguage) {
  EXPECT_EQ(counted(GetParam().language, GetParam().noun, GetParam().n), GetParam().text);
}

// WordsAtLeast with 21 gives a different ending than Words with 21, so the two nouns are not
// interchangeable.
INSTANTIATE_TEST_SUITE_P(
    Table, Counts,
    ::testing::Values(CountCase{Language::En, Counted::Words, 1, "1 word"},
                      CountCase{Language::En, Counted::Words, 0, "0 words"},
                      CountCase{Language::En, Counted::Corrections, 15, "15 corrections"},
                      CountCase{Language::Ru, Counted::Words, 1, "1 слово"},
                      CountCase{Language::Ru, Counted::Words, 21, "21 слово"},
                      CountCase{Language::Ru, Counted::Words, 11, "11 слов"},
                      CountCase{Language::Ru, Counted::Words, 254, "254 слова"},
                      CountCase{Language::Ru, Counted::Words, 112, "112 слов"},
                      CountCase{Language::Ru, Counted::WordsAtLeast, 21, "21 слова"},
                      CountCase{Language::Ru, Counted::WordsAtLeast, 250, "250 слов"},
                      CountCase{Language::Ru, Counted::Paragraphs, 5, "5 абзацев"},
                      CountCase{Language::Ru, Counted::Paragraphs, 3, "3 абзаца"},
                      CountCase{Language::Ru, Counted::SpellingMistakes, 2,
                                "2 орфографические ошибки"},
                      CountCase{Language::Uz, Counted::Words, 5, "5 ta so‘z"},
                      CountCase{Language::Uz, Counted::Corrections, 1, "1 ta tuzatish"}));

}  // namespace
}  // namespace inkharbor::centre
