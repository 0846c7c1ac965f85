/*
 * Checks findLearnerErrors on analysed text in three ways. Each table sentence must yield exactly
 * one issue, whose span quotes the given words and whose suggestion is the given replacement. A
 * list of correct sentences must yield no issues. One long run-on sentence must be marked whole
 * with no suggestion, while splitRunOn proposes a split. Together the lists pin where each rule
 * fires and where similar correct text, such as "a unit" or "an MBA", is left alone.
 */
#include <gtest/gtest.h>

#include "learner_rules.h"

namespace inkharbor::centre {
namespace {

// quote is the part of text the issue's span must cover, not the whole sentence.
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
  // Exactly one issue is required, so a rule that also flags nearby correct words fails here.
  ASSERT_EQ(issues.size(), 1u) << c.text;
  // The span is read back through analysis.passage, which checks its offsets against the analysed
  // text.
  EXPECT_EQ(analysis.passage(issues[0].span), c.quote);
  EXPECT_EQ(issues[0].suggestion, c.suggestion);
}

// Some rows differ only by context. "lifes" becomes "life's" before a noun but "lives" as a
// subject. "didn't went" is tried with both a straight and a curly apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Table, LearnerRules,
    ::testing::Values(
        RuleCase{"It is more easier now.", "more easier", "easier"},
        RuleCase{"This is most better.", "most better", "better"},
        RuleCase{"It is bigger then ours.", "then ours", "than ours"},
        RuleCase{"I would rather then stay.", "then stay", "than stay"},
        RuleCase{"We face lifes challenges.", "lifes", "life's"},
        RuleCase{"Our lifes are short.", "lifes", "lives"},
        RuleCase{"Its a good idea.", "Its a", "It's a"},
        RuleCase{"I think its important to rest.", "its important", "it's important"},
        RuleCase{"The town has it's own park.", "it's own", "its own"},
        RuleCase{"We went to the the park.", "the the", "the"},
        RuleCase{"It was a interesting day.", "a interesting", "an interesting"},
        RuleCase{"I ate an banana.", "an banana", "a banana"},
        RuleCase{"He studies at an university.", "an university", "a university"},
        RuleCase{"It is an useful tool.", "an useful", "a useful"},
        RuleCase{"We waited for a hour.", "a hour", "an hour"},
        RuleCase{"She has a MBA from Leeds.", "a MBA", "an MBA"},
        RuleCase{"They gave me advices.", "advices", "advice"},
        RuleCase{"We need more informations.", "informations", "information"},
        RuleCase{"Sometimes we need a help from others.", "a help", "help"},
        RuleCase{"We could of won.", "could of", "could have"},
        RuleCase{"In the other hand, it rains.", "In the other hand", "On the other hand"},
        RuleCase{"Then i left.", "i", "I"},
        RuleCase{"I am agree with this view.", "am agree", "agree"},
        RuleCase{"Nowadays people is busier.", "people is", "people are"},
        RuleCase{"Many children has phones.", "children has", "children have"},
        RuleCase{"Success depends from hard work.", "depends from", "depends on"},
        RuleCase{"We discussed about the plan.", "discussed about", "discussed"},
        RuleCase{"She is interested on art.", "interested on", "interested in"},
        RuleCase{"Most of students walk to school.", "Most of students", "Most students"},
        RuleCase{"If the government give money to farmers, prices fall.", "the government give",
                 "the government gives"},
        RuleCase{"Every day he go to work.", "he go", "he goes"},
        RuleCase{"She have a small flat.", "She have", "She has"},
        RuleCase{"They can goes home.", "goes", "go"},
        RuleCase{"I didn't went there.", "went", "go"},
        RuleCase{"I didn\u2019t went there.", "went", "go"},
        RuleCase{"It does not makes sense.", "makes", "make"},
        RuleCase{"There is many ways to learn.", "There is many", "There are many"}));

// Each sentence holds a near miss of a table rule. Examples are "Its" before a noun, "then" after
// a comma, and repeated words that are grammatical: "had had", "very very", "you you".
TEST(LearnerRulesQuiet, LeaveCorrectTextAlone) {
  for (const char* text : {
           "It is an hour away and a university town.",
           "Its roof is red.",
           "We had had enough.",
           "It is easier than before, and then we left.",
           "A unit, a uniform and a one-off payment cost a European family an honest sum.",
           "An MBA, an FBI agent and an unusual idea.",
           "The city is proud of its important monuments.",
           "I agree with you, and they disagree.",
           "People are kind and the police are near.",
           "Does he have a car? Let her go.",
           "Most of the students left, and most of them came back.",
           "It depends on you. We discussed the plan.",
           "He put the book there and she read it.",
           "It was very very cold, and if they fire you you will know.",
           "The government gives money. It was a great help.",
       }) {
    std::vector<Issue> issues = findLearnerErrors(analyse(text));
    // On failure, the first suggestion is printed to show which rule fired.
    EXPECT_TRUE(issues.empty()) << text << ": " << (issues.empty() ? "" : issues[0].suggestion);
  }
}

TEST(LearnerRulesRunOn, MarksALongSentenceAndSplitsItNearItsMiddleForRewrites) {
  std::string sentence =
      "People move to cities because there are more jobs and better schools and hospitals "
      "and many of them hope to find a new life with their families, but the rent is high "
      "and the streets are crowded and noisy every day of the week.";
  std::vector<Issue> issues = findLearnerErrors(analyse(sentence));
  ASSERT_EQ(issues.size(), 1u);
  // The issue must span from offset 0 to sentence.size(), covering the whole sentence including
  // its final full stop.
  EXPECT_EQ(issues[0].span.begin, 0u);
  EXPECT_EQ(issues[0].span.end, sentence.size());
  EXPECT_TRUE(issues[0].suggestion.empty()) << "where to split is the writer's choice";
  std::optional<std::string> split = splitRunOn(sentence);
  ASSERT_TRUE(split);
  // The split is expected after "families", where ", but the rent" becomes ". The rent".
  EXPECT_NE(split->find("families. The rent"), std::string::npos) << *split;
}

}  // namespace
}  // namespace inkharbor::centre
