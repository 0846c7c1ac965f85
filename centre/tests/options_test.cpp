/*
 * Checks parseOptions on argument lists without the program name. With no arguments it must give
 * the defaults: port 8791, a Done ending, two dictionaries and grammar dictionary "en". Flags must
 * be read into their fields. It must fail on an unknown flag, a missing value, port 70000 or a
 * negative --queued-ms.
 */
#include <gtest/gtest.h>

#include "options.h"

namespace inkharbor::centre {
namespace {

TEST(CentreOptions, DefaultsToThePracticePort) {
  Result<CentreOptions> options = parseOptions({});
  ASSERT_TRUE(options);
  EXPECT_EQ(options.value().port, 8791);
  EXPECT_EQ(options.value().lifecycle.ending, Ending::Done);
}

TEST(CentreOptions, ReadsThePortAndTheFaultScenarios) {
  Result<CentreOptions> options =
      parseOptions({"--port", "9000", "--reject-first", "3", "--fail-with", "refused"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options.value().port, 9000);
  EXPECT_EQ(options.value().faults.rejectFirst, 3);
  // --fail-with both sets the failure code and switches the ending to FailWithCode.
  EXPECT_EQ(options.value().lifecycle.ending, Ending::FailWithCode);
  EXPECT_EQ(options.value().lifecycle.failureCode, "refused");
}

TEST(CentreOptions, GivenDictionariesReplaceTheDefaultPair) {
  EXPECT_EQ(parseOptions({}).value().dictionaries.size(), 2u);
  // Given --dictionary values replace the default two rather than adding to them, and keep their
  // order.
  Result<CentreOptions> options = parseOptions({"--dictionary", "/a/en", "--dictionary", "/b/en"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options.value().dictionaries, (std::vector<std::string>{"/a/en", "/b/en"}));
}

TEST(CentreOptions, ReadsTheGrammarDictionary) {
  EXPECT_EQ(parseOptions({}).value().grammarDictionary, "en");
  Result<CentreOptions> options = parseOptions({"--grammar-dictionary", "/opt/lg/en"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options.value().grammarDictionary, "/opt/lg/en");
  // A flag given with no value after it makes parsing fail.
  EXPECT_FALSE(parseOptions({"--grammar-dictionary"}));
}

TEST(CentreOptions, RefusesUnknownOptionsAndBadNumbers) {
  EXPECT_FALSE(parseOptions({"--bogus"}));
  EXPECT_FALSE(parseOptions({"--port", "70000"}));
  EXPECT_FALSE(parseOptions({"--port"}));
  EXPECT_FALSE(parseOptions({"--queued-ms", "-1"}));
}

}  // namespace
}  // namespace inkharbor::centre
