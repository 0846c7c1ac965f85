/*
 * Checks SentenceParser with the English link grammar dictionary named by the default options, and
 * measureLinkage over whole texts. Correct sentences must parse with no words left out, and broken
 * ones with the given count. A text with no sentence worth parsing gets no measure, and a missing
 * dictionary leaves the parser unready.
 */
#include <gtest/gtest.h>

#include "linked_sentences.h"
#include "options.h"
#include "sentence_parser.h"

namespace inkharbor::centre {
namespace {

SentenceParser& parser() {
  // A function-local static, so the dictionary loads once, on first use, for every test in this
  // file.
  static SentenceParser english(CentreOptions{}.grammarDictionary);
  return english;
}

struct ParseCase {
  const char* sentence;
  // The number of words the parser must leave out to link the rest; 0 for each correct sentence in
  // the table.
  int leftOut;
};

class LinkGrammar : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LinkGrammar, LeavesOutWordsOnlyOfBrokenSentences) {
  ASSERT_TRUE(parser().ready()) << "the English link grammar dictionary is installed";
  EXPECT_EQ(parser().wordsLeftOut(GetParam().sentence), GetParam().leftOut) << GetParam().sentence;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkGrammar,
    ::testing::Values(ParseCase{"I agree with this opinion.", 0},
                      ParseCase{"The students learn many things at school.", 0},
                      ParseCase{"Communities give people a sense of belonging.", 0},
                      ParseCase{"We went home because it was late.", 0},
                      ParseCase{"I think that the the students learn.", 1},
                      ParseCase{"Many people lives in big city.", 2},
                      ParseCase{"Me go school yesterday because rain.", 2},
                      ParseCase{"The students is learn many thing at school.", 2},
                      ParseCase{"Because the people who in the city.", 2},
                      ParseCase{"She like go to school every days.", 2}));

TEST(LinkedSentences, AWellFormedTextLinksMoreThanABrokenOne) {
  std::string wellFormed =
      "Many people live in big cities. The students learn many things at school. We went "
      "home because it was late. I agree with this opinion.";
  std::string broken =
      "Many people live in big cities. Me go school yesterday because rain. The students is "
      "learn many thing at school. She like go to school every days.";
  std::optional<Linkage> good = measureLinkage(analyse(wellFormed), parser());
  std::optional<Linkage> bad = measureLinkage(analyse(broken), parser());
  ASSERT_TRUE(good && bad);
  EXPECT_DOUBLE_EQ(good->linkedShare, 1.0);
  EXPECT_DOUBLE_EQ(good->leftOutPer100, 0.0);
  // Only the first of the four broken-text sentences is well formed, which matches the expected
  // share of 0.25.
  EXPECT_DOUBLE_EQ(bad->linkedShare, 0.25);
  EXPECT_GT(bad->leftOutPer100, 5.0);
}

TEST(LinkedSentences, AreNotJudgedWhenNoSentenceIsWorthParsing) {
  std::string tooLong = "We went home";
  for (int i = 0; i < 40; ++i) tooLong += " and home";
  // Three one- or two-word sentences, then one sentence of 83 words (3 plus 40 × 2). Both give no
  // measure, so sentences too short and too long are skipped.
  EXPECT_FALSE(measureLinkage(analyse("Yes. No. Maybe so."), parser()));
  EXPECT_FALSE(measureLinkage(analyse(tooLong + "."), parser()));
}

TEST(LinkedSentences, AMissingDictionaryLeavesTheParserUnready) {
  // A missing dictionary shows up through ready() rather than failing construction. The HTTP test
  // relies on this when the centre assesses without it.
  EXPECT_FALSE(SentenceParser("/nonexistent/link-grammar/dictionary").ready());
}

}  // namespace
}  // namespace inkharbor::centre
