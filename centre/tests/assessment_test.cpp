/*
 * Runs whole assessments through Assessor and checks the JSON it returns: the issues it quotes,
 * the corrections it suggests, the criteria and overall scores for IELTS and CEFR, quick mode,
 * repeatability and the feedback language. Every test shares one SpellChecker and one
 * SentenceParser, both built from default CentreOptions on first use. assess() fixes the request's
 * timestamp, so two results can be compared whole. Table-driven cases list writing that must draw
 * no correction, and misspellings with the one correction, or none, that each must get.
 */
#include <gtest/gtest.h>

#include "assessor.h"
#include "cefr_scale.h"
#include "example_essay.h"
#include "options.h"

namespace inkharbor::centre {
namespace {

using nlohmann::json;

class AssessmentTest : public ::testing::Test {
 protected:
  // A function-local static, so the dictionaries are loaded once and the same checker serves every
  // test and every parameterised case.
  static SpellChecker& spelling() {
    static SpellChecker checker(CentreOptions{}.dictionaries, CentreOptions{}.commonWords);
    return checker;
  }

  static SentenceParser& parser() {
    static SentenceParser english(CentreOptions{}.grammarDictionary);
    return english;
  }

  // The timestamp is fixed so that equal requests give equal JSON. The shared parser is always
  // passed here, unlike the Assessors that some tests build directly.
  json assess(const std::string& text, std::string mode = "full",
              std::string exam = "ielts_academic", std::string task = "task2",
              Language language = Language::En) {
    Assessor assessor(spelling(), &parser());
    return assessor.assess({mode, exam, task, testing::kExamplePrompt, text, language},
                           "2026-01-01T00:00:00.000Z");
  }

  // Returns the first issue whose quote equals the passage exactly, or nullptr. The pointer refers
  // into `result`, which must stay alive while the pointer is used.
  static const json* issueQuoting(const json& result, const std::string& quote) {
    for (const json& issue : result["issues"]) {
      if (issue["quote"] == quote) return &issue;
    }
    return nullptr;
  }
};

// The example essay carries three known slips: a misspelling, a confused word and a doubled
// comparative, the last graded a major grammar issue. A capitalised place name inside a sentence
// must not be reported.
TEST_F(AssessmentTest, TheExampleEssayYieldsItsThreeKnownErrors) {
  json result = assess(testing::kExampleEssay);
  const json* lifes = issueQuoting(result, "lifes");
  const json* then = issueQuoting(result, "then themselves");
  const json* easier = issueQuoting(result, "more easier");
  ASSERT_TRUE(lifes && then && easier) << result["issues"].dump(2);
  EXPECT_EQ((*lifes)["suggestion"], "life's");
  EXPECT_EQ((*then)["suggestion"], "than themselves");
  EXPECT_EQ((*easier)["suggestion"], "easier");
  EXPECT_EQ((*easier)["type"], "grammar");
  EXPECT_EQ((*easier)["severity"], "major");
  EXPECT_FALSE(issueQuoting(result, "Tashkent")) << "names are not misspellings";
}

TEST_F(AssessmentTest, EveryQuoteIsAnExactPassageOfTheText) {
  // The appended sentence adds several more slips, so at least six issues are expected. Each quote
  // must be found verbatim in the submitted text and must carry a non-empty explanation.
  std::string text = std::string(testing::kExampleEssay) +
                     "\nAlot of student think its a good idea and and they could of tried.";
  json result = assess(text);
  ASSERT_GE(result["issues"].size(), 6u);
  for (const json& issue : result["issues"]) {
    std::string quote = issue["quote"];
    EXPECT_FALSE(quote.empty());
    EXPECT_NE(text.find(quote), std::string::npos) << quote;
    EXPECT_FALSE(issue["explanation"].get<std::string>().empty());
  }
}

// A prompt and a text that together must draw no issue at all. The prompt is empty unless the case
// depends on words of the question.
struct QuietCase {
  const char* prompt;
  const char* text;
};

class CorrectWriting : public AssessmentTest, public ::testing::WithParamInterface<QuietCase> {};

// This Assessor gets no parser, which leaves the issues unchanged, as
// TheGrammarParserInformsTheScoresButNeverTheCorrections checks.
TEST_P(CorrectWriting, GetsNoCorrection) {
  Assessor assessor(spelling());
  json result = assessor.assess(
      {"full", "ielts_academic", "task2", GetParam().prompt, GetParam().text, Language::En},
      "2026-01-01T00:00:00.000Z");
  EXPECT_TRUE(result["issues"].empty()) << result["issues"].dump(2);
}

// The cases cover British and American spellings, names inside a sentence, "a" and "an" chosen by
// sound rather than by letter, repeated "its", wh-words, a word accepted only because the prompt
// uses it, and a quantifier phrase with "who".
INSTANTIATE_TEST_SUITE_P(
    Table, CorrectWriting,
    ::testing::Values(
        QuietCase{"",
                  "We organise programmes in our neighbourhood centre; the colour of its walls "
                  "is grey, and we analyse the travellers' behaviour."},
        QuietCase{"",
                  "Americans organize programs in their neighborhood center and analyze "
                  "behavior."},
        QuietCase{"", "Dilnoza moved from Namangan to Samarkand with Aziz and Gulnora."},
        QuietCase{"",
                  "A unit, a uniform and a one-off payment cost a European family an hour "
                  "of work."},
        QuietCase{"", "The city is proud of its important monuments and its old markets."},
        QuietCase{"", "Who decides what we learn, where we learn it, when and why?"},
        QuietCase{"Should edtech replace textbooks?",
                  "Many schools use edtech today, and edtech will grow."},
        QuietCase{"", "I agree that most of the students who depend on their parents are happy."}));

struct SpellingCase {
  const char* text;
  const char* quote;
  const char* suggestion;  // empty when no one word is clearly meant
};

class Misspellings : public AssessmentTest, public ::testing::WithParamInterface<SpellingCase> {};

// Each case names the quoted misspelling and the suggestion it must get. An empty suggestion means
// the issue is still reported, but without a correction.
TEST_P(Misspellings, AreCorrectedOnlyWhenOneWordIsClearlyMeant) {
  json result = assess(GetParam().text);
  const json* issue = issueQuoting(result, GetParam().quote);
  ASSERT_TRUE(issue) << result["issues"].dump(2);
  EXPECT_EQ((*issue)["type"], "spelling");
  EXPECT_EQ((*issue)["suggestion"], GetParam().suggestion);
}

// In SpellChecker, "dont" becomes "don't" because inserting an apostrophe between n and t costs
// 0.2, plus 0.5 if the word is not common. "russian" ends in -ian and the dictionary knows
// "Russian", so only the capital is offered. "yong" has four letters, the shortest length
// clearCorrection still guesses for.
INSTANTIATE_TEST_SUITE_P(
    Table, Misspellings,
    ::testing::Values(SpellingCase{"We stayed home becouse it rained.", "becouse", "because"},
                      SpellingCase{"I dont know the answer.", "dont", "don't"},
                      SpellingCase{"We must protect the enviroment.", "enviroment", "environment"},
                      SpellingCase{"The plan was developped last year.", "developped", "developed"},
                      SpellingCase{"Many people speak russian here.", "russian", "Russian"},
                      SpellingCase{"He is still yong.", "yong", "young"},
                      SpellingCase{"It was an aswell idea.", "aswell", ""},
                      SpellingCase{"Imagine your salf at work.", "salf", ""},
                      SpellingCase{"It was a qwzxt idea.", "qwzxt", ""}));

// The text contains an "i" inside "city" before either lower-case pronoun, so a bare "i" would
// first be found in the wrong place. Each quote must instead first occur at one of the two
// pronouns, and exactly two issues are expected.
TEST_F(AssessmentTest, AQuoteThatOccursEarlierIsWidenedUntilItLeadsToItsPlace) {
  std::string text = "In my city i think it is fine, and i agree.";
  json result = assess(text);
  ASSERT_EQ(result["issues"].size(), 2u) << result["issues"].dump(2);
  for (const json& issue : result["issues"]) {
    std::string quote = issue["quote"];
    EXPECT_NE(quote, "i");
    size_t first = text.find(quote);
    EXPECT_TRUE(first == text.find(" i think") + 1 || first == text.find(" i agree") + 1) << quote;
  }
}

// An IELTS task 2 essay gets these four criteria in this order, a band from 7 to 8.5, a 250-word
// minimum, rewrites, next steps and a numeric band-up target. Task 1 replaces the first criterion
// with task achievement.
TEST_F(AssessmentTest, AFullIeltsResultHasTheFourCriteriaOfItsTask) {
  json essay = assess(testing::kExampleEssay);
  std::vector<std::string> keys;
  for (const json& c : essay["criteria"]) keys.push_back(c["key"]);
  EXPECT_EQ(keys, (std::vector<std::string>{"task_response", "coherence_cohesion",
                                            "lexical_resource", "grammatical_range_accuracy"}));
  EXPECT_EQ(essay["overall"]["scale"], "ielts_band");
  double band = essay["overall"]["band"];
  EXPECT_GE(band, 7.0) << "a well-argued essay with three slips";
  EXPECT_LE(band, 8.5);
  EXPECT_EQ(essay["word_count"]["minimum"], 250);
  EXPECT_FALSE(essay["rewrites"].empty());
  EXPECT_FALSE(essay["next_steps"].empty());
  EXPECT_TRUE(essay["band_up"]["target"].is_number());
  json report = assess(testing::kExampleEssay, "full", "ielts_academic", "task1");
  EXPECT_EQ(report["criteria"][0]["key"], "task_achievement");
}

// The level and its label are checked against cefrLevel and levelLabel for the returned score, so
// all three must agree.
TEST_F(AssessmentTest, CefrGivesALevelWithAScore) {
  json result = assess(testing::kExampleEssay, "full", "cefr", "essay");
  EXPECT_EQ(result["overall"]["scale"], "cefr");
  EXPECT_TRUE(result["overall"]["score"].is_number_integer());
  int score = result["overall"]["score"];
  EXPECT_GE(score, 87) << "the example is written at C1 or above";
  EXPECT_LE(score, 100);
  EXPECT_EQ(result["overall"]["level"], cefrLevel(score));
  EXPECT_EQ(result["overall"]["label"], levelLabel(Language::En, cefrLevel(score)));
}

// Quick mode keeps the overall band and at most five issues, the first of them major. It leaves
// criteria and rewrites empty and band_up null.
TEST_F(AssessmentTest, QuickModeGivesTheEstimateAndTheMainCorrectionsOnly) {
  json result = assess(testing::kExampleEssay, "quick");
  EXPECT_EQ(result["mode"], "quick");
  EXPECT_TRUE(result["overall"]["band"].is_number());
  EXPECT_TRUE(result["criteria"].empty());
  EXPECT_TRUE(result["rewrites"].empty());
  EXPECT_TRUE(result["band_up"].is_null());
  EXPECT_LE(result["issues"].size(), 5u);
  EXPECT_EQ(result["issues"][0]["severity"], "major");
}

// A text well under the word minimum must score below the example and be marked as short.
TEST_F(AssessmentTest, AShortTextScoresLowerThanTheExample) {
  json full = assess(testing::kExampleEssay);
  json shortText = assess(
      "Belonging is good. People need friends. It is important for "
      "everyone. I think communitys are good and people is happy there.");
  EXPECT_LT(shortText["overall"]["band"].get<double>(), full["overall"]["band"].get<double>());
  EXPECT_FALSE(shortText["word_count"]["ok"].get<bool>());
}

// The example essay without its three slips, and the same with fifteen slips typical of
// Russian and Uzbek speakers.
std::string polishedEssay() {
  // Undoes the three known slips. Each slip must occur in the example essay: otherwise find
  // returns npos and replace throws std::out_of_range.
  std::string text = testing::kExampleEssay;
  for (auto [slip, fix] : std::vector<std::pair<std::string, std::string>>{
           {"lifes challenges", "life's challenges"},
           {"larger then themselves", "larger than themselves"},
           {"more easier", "easier"}}) {
    text.replace(text.find(slip), slip.size(), fix);
  }
  return text;
}

std::string essayWithSlips() {
  std::string text = polishedEssay();
  // Each pair is (fix, slip): the polished phrase is found and replaced by its faulty form. This
  // adds fifteen slips, three of them the example's own.
  for (auto [fix, slip] : std::vector<std::pair<std::string, std::string>>{
           {"life's challenges", "lifes challenges"},
           {"larger than themselves", "larger then themselves"},
           {"situations easier", "situations more easier"},
           {"In my view, a sense", "I am agree that a sense"},
           {"When people feel accepted", "When people is accepted"},
           {"international students who", "most of students who"},
           {"does not remove", "does not removes"},
           {"become a support network", "become an support network"},
           {"it should offer people", "it should offers people"},
           {"therefore needs open", "therefore need a help and open"},
           {"belonging is both", "belonging depends from both"},
           {"the confidence to grow", "the informations to grow"},
           {"Communities establish", "Communities discuss about and establish"},
           {"Firstly, belonging", "Firstly, i think belonging"},
           {"Moreover, belonging", "Moreover, its a fact that belonging"}}) {
    size_t at = text.find(fix);
    // A missing phrase fails the test with its text, but the loop goes on, so every absent phrase
    // is reported in one run.
    EXPECT_NE(at, std::string::npos) << fix;
    if (at != std::string::npos) text.replace(at, fix.size(), slip);
  }
  return text;
}

// Three texts of falling quality. Removing the slips must raise the band by at least one, the
// slipped essay must still beat the weak short text, and at least fourteen issues must be
// reported.
TEST_F(AssessmentTest, ScoresFollowTheWriting) {
  json polished = assess(polishedEssay());
  json slips = assess(essayWithSlips());
  json weak = assess(
      "Belonging is good. people need friends. i think communitys are good and people is happy "
      "there becouse we need a help. It is important for everyone and i am agree.");
  double a = polished["overall"]["band"], b = slips["overall"]["band"], c = weak["overall"]["band"];
  EXPECT_GE(a - b, 1.0) << a << " against " << b << ": slips must cost clearly";
  EXPECT_GT(b, c);
  EXPECT_GE(slips["issues"].size(), 14u) << slips["issues"].dump(2);
}

// Three Assessors share one checker: one without a parser, one with the working parser, and one
// whose parser points at a dictionary path that does not exist. Issues and rewrites must match
// with and without the parser. The whole result with the unready parser must equal the result with
// none.
TEST_F(AssessmentTest, TheGrammarParserInformsTheScoresButNeverTheCorrections) {
  std::string text = essayWithSlips();
  AssessmentRequest request{"full", "ielts_academic", "task2", testing::kExamplePrompt, text};
  SentenceParser missing("/nonexistent/link-grammar/dictionary");
  Assessor plain(spelling()), parsing(spelling(), &parser()), unready(spelling(), &missing);
  json withoutParser = plain.assess(request, "2026-01-01T00:00:00.000Z");
  json withParser = parsing.assess(request, "2026-01-01T00:00:00.000Z");
  EXPECT_EQ(withParser["issues"], withoutParser["issues"]);
  EXPECT_EQ(withParser["rewrites"], withoutParser["rewrites"]);
  EXPECT_EQ(unready.assess(request, "2026-01-01T00:00:00.000Z"), withoutParser)
      << "a centre without the dictionary scores as if there were no parser";
}

// Two runs of the same request must give identical JSON, including every score and the order of
// the issues.
TEST_F(AssessmentTest, TheSameRequestGivesTheSameResult) {
  EXPECT_EQ(assess(testing::kExampleEssay), assess(testing::kExampleEssay));
}

// Criterion names and issue explanations follow the requested language, while the first issue's
// suggestion stays the same in every language.
TEST_F(AssessmentTest, TextsFollowTheFeedbackLanguage) {
  json ru = assess(testing::kExampleEssay, "full", "ielts_academic", "task2", Language::Ru);
  json uz = assess(testing::kExampleEssay, "full", "ielts_academic", "task2", Language::Uz);
  json en = assess(testing::kExampleEssay);
  EXPECT_EQ(en["criteria"][1]["name"], "Coherence and cohesion");
  EXPECT_EQ(ru["criteria"][1]["name"], "Связность и целостность");
  EXPECT_EQ(uz["criteria"][1]["name"], "Izchillik va bog‘liqlik");
  EXPECT_NE(ru["issues"][0]["explanation"], en["issues"][0]["explanation"]);
  EXPECT_EQ(ru["issues"][0]["suggestion"], en["issues"][0]["suggestion"]);
}

// Every text the centre writes, in each language: Russian and Uzbek quote with «», Uzbek
// writes o‘ and g‘ with ‘ and never an ASCII apostrophe, and only one criterion needs the
// most work.
TEST_F(AssessmentTest, FeedbackTextsFollowTheWritingConventionsOfEachLanguage) {
  // The appended sentence adds slips, so that every language has issue explanations and
  // improvements to check.
  std::string slips = std::string(testing::kExampleEssay) +
                      "\nI am agree that people is happy when they discuss about problems.";
  for (Language language : {Language::En, Language::Ru, Language::Uz}) {
    json result = assess(slips, "full", "ielts_academic", "task2", language);
    std::vector<std::string> written;
    for (const json& c : result["criteria"]) {
      written.push_back(c["summary"]);
      for (const json& t : c["strengths"]) written.push_back(t);
      for (const json& t : c["improvements"]) written.push_back(t);
    }
    for (const json& issue : result["issues"]) written.push_back(issue["explanation"]);
    for (const json& step : result["next_steps"]) written.push_back(step);
    written.push_back(result["overall"]["summary"]);
    written.push_back(result["band_up"]["focus"]);
    int mostWork = 0;
    // No text may contain an ASCII double quote, and Uzbek texts may contain no ASCII apostrophe.
    // mostWork counts the texts that name the criterion needing the most work, in any of the three
    // languages.
    for (const std::string& text : written) {
      EXPECT_EQ(text.find('"'), std::string::npos) << text;
      if (language == Language::Uz) EXPECT_EQ(text.find('\''), std::string::npos) << text;
      if (text.find("needs the most work") != std::string::npos ||
          text.find("больше всего") != std::string::npos ||
          text.find("eng ko‘p ishlash") != std::string::npos) {
        ++mostWork;
      }
    }
    EXPECT_LE(mostWork, 2) << "the weakest criterion's summary and at most its band-up focus";
  }
}

}  // namespace
}  // namespace inkharbor::centre
