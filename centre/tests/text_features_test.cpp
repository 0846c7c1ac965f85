/*
 * Checks measure on analysed text for counts it puts in Features. These are slips of written form,
 * passives, hedging modals, -ly adverbs and word-class pairs. The other arguments are fixed at an
 * empty string, 250 and an empty list.
 */
#include <gtest/gtest.h>

#include <string>

#include "text_features.h"

namespace inkharbor::centre {
namespace {

Features featuresOf(const std::string& text) {
  return measure(analyse(text), "", 250, {});
}

TEST(TextFeatures, SlipsOfWrittenFormAreCountedAndAbbreviationsAreNot) {
  struct Case {
    const char* text;
    size_t slips;
  };
  // Abbreviations, a web address and a decimal contain full stops without following spaces, yet
  // must count as no slips.
  const Case cases[] = {
      {"I think so. It is true, and I agree.", 0},
      {"I think i can. it is true.", 2},  // "i", and a sentence begun with a small letter
      {"It is true , and I agree .", 2},
      {"It is true,and I agree.It works.", 2},
      {"Cities, e.g. London, grew. The U.S. Army did too. See www.example.com today.", 0},
      {"Prices rose by 3.5 per cent.", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(featuresOf(c.text).conventionSlips, c.slips) << c.text;
}

TEST(TextFeatures, StructuresOfGrammaticalRangeAreCounted) {
  Features f = featuresOf(
      "The plan was approved quickly. It could help, and it might fail. The rules are fixed.");
  // "was approved" and "are fixed" give two passives, "could" and "might" two modals, and
  // "quickly" one -ly adverb.
  EXPECT_EQ(f.passives, 2u);
  EXPECT_EQ(f.hedgingModals, 2u);
  EXPECT_EQ(f.adverbsInLy, 1u);
  EXPECT_GT(f.classPairs, 5u);
}

TEST(TextFeatures, VariedStructuresMakeMoreWordClassPairsThanRepeatedOnes) {
  Features repeated = featuresOf("I like cats. I like dogs. I like birds. I like fish.");
  Features varied = featuresOf(
      "Having grown up with cats, I would rather keep one, although dogs are loved widely.");
  // Four copies of one pattern must give fewer word-class pairs than one sentence with varied
  // clauses.
  EXPECT_GT(varied.classPairs, repeated.classPairs);
}

}  // namespace
}  // namespace inkharbor::centre
