#include <gtest/gtest.h>

#include "learner_rules.h"

namespace inkharbor::centre {
namespace {

struct RuleCase {
  const char* text;
  const char* quote;
  const char* suggestion;
};

class LearnerRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LearnerRules, FindTheErrorWithItsCorrection) {
  const RuleCase& c = GetParam();
  Analysis analysis = analyse(c.text);
  std::vector<Issue> issues = findLearnerErrors(analysis);
  ASSERT_EQ(issues.size(), 1u) << c.text;
  EXPECT_EQ(analysis.passage(issues[0].span), c.quote);
  EXPECT_EQ(issues[0].suggestion, c.suggestion);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LearnerRules,
    ::testing::Values(RuleCase{"It is more easier now.", "more easier", "easier"},
                      RuleCase{"This is most better.", "most better", "better"},
                      RuleCase{"It is bigger then ours.", "then ours", "than ours"},
                      RuleCase{"I would rather then stay.", "then stay", "than stay"},
                      RuleCase{"We face lifes challenges.", "lifes", "life's"},
                      RuleCase{"Our lifes are short.", "lifes", "lives"},
                      RuleCase{"Its a good idea.", "Its", "It's"},
                      RuleCase{"The town has it's own park.", "it's", "its"},
                      RuleCase{"We went to the the park.", "the the", "the"},
                      RuleCase{"It was a interesting day.", "a", "an"},
                      RuleCase{"I ate an banana.", "an", "a"},
                      RuleCase{"They gave me advices.", "advices", "advice"},
                      RuleCase{"We could of won.", "could of", "could have"},
                      RuleCase{"In the other hand, it rains.", "In the other hand",
                               "On the other hand"},
                      RuleCase{"Then i left.", "i", "I"}));

TEST(LearnerRulesQuiet, LeaveCorrectTextAlone) {
  for (const char* text : {"It is an hour away and a university town.", "Its roof is red.",
                           "We had had enough.", "It is easier than before, and then we left."}) {
    EXPECT_TRUE(findLearnerErrors(analyse(text)).empty()) << text;
  }
}

TEST(LearnerRulesRunOn, SplitsALongSentenceNearItsMiddle) {
  std::string sentence =
      "People move to cities because there are more jobs and better schools and hospitals "
      "and many of them hope to find a new life with their families, but the rent is high "
      "and the streets are crowded and noisy every day of the week.";
  std::vector<Issue> issues = findLearnerErrors(analyse(sentence));
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].span.begin, 0u);
  EXPECT_EQ(issues[0].span.end, sentence.size());
  EXPECT_NE(issues[0].suggestion.find(". The rent"), std::string::npos) << issues[0].suggestion;
}

}  // namespace
}  // namespace inkharbor::centre
