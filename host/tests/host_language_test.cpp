/*
 * Checks that interfaceLanguage chooses uz, ru or en from the locale variables of a fake
 * environment. Any other language, the C locale and an empty environment all give uz.
 */
#include "startup/host_language.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace inkharbor {
namespace {

// The variables go to fakeEnvironment, so the real process environment cannot change the result.
struct LanguageCase {
  const char* label;
  std::map<std::string, std::string> environment;
  const char* language;
};

class InterfaceLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(InterfaceLanguageTest, FollowsTheLocale) {
  EXPECT_EQ(interfaceLanguage(testing_support::fakeEnvironment(GetParam().environment)),
            GetParam().language);
}

// LC_ALL and LC_MESSAGES each win over LANG, and LANGUAGE wins over LANG with its first known
// entry. When no entry of LANGUAGE is known, the locale decides instead. Only the part before the
// underscore matters, so "uz_UZ.UTF-8@cyrillic" still gives uz.
INSTANTIATE_TEST_SUITE_P(
    Environments, InterfaceLanguageTest,
    testing::Values(
        LanguageCase{"Nothing", {}, "uz"}, LanguageCase{"Lang", {{"LANG", "ru_RU.UTF-8"}}, "ru"},
        LanguageCase{"UzbekWithModifier", {{"LANG", "uz_UZ.UTF-8@cyrillic"}}, "uz"},
        LanguageCase{"OtherLanguage", {{"LANG", "de_DE.UTF-8"}}, "uz"},
        LanguageCase{"CLocale", {{"LANG", "C.UTF-8"}}, "uz"},
        LanguageCase{"AllBeforeLang", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        LanguageCase{
            "MessagesBeforeLang", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        LanguageCase{
            "FirstKnownOfLanguageList", {{"LANGUAGE", "de:ru:en"}, {"LANG", "en_GB.UTF-8"}}, "ru"},
        LanguageCase{"UnknownLanguageListFallsBackToTheLocale",
                     {{"LANGUAGE", "de:fr"}, {"LANG", "en_GB.UTF-8"}},
                     "en"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.label; });

}  // namespace
}  // namespace inkharbor
