/*
 * Tests checkArgs, which validates a command's JSON args against the CommandSpec found by name in
 * the command table. Rejections name the offending key and the command, followed by what was found
 * and what was expected. Keys the spec does not list are accepted. Args that are not an object are
 * rejected without naming any key. A last test checks that the table lists 14 distinct commands
 * and that an unknown name finds nothing.
 */
#include "commands/check_args.h"

#include <gtest/gtest.h>

#include "commands/command_table.h"

namespace inkharbor {
namespace {

struct ArgCase {
  const char* command;
  const char* args;
  const char* expectedError;  // empty when the call is accepted
};

class CheckArgsTest : public testing::TestWithParam<ArgCase> {};

TEST_P(CheckArgsTest, AcceptsOrNamesTheArgumentAndCommand) {
  const ArgCase& c = GetParam();
  const CommandSpec* spec = findCommand(c.command);
  ASSERT_NE(spec, nullptr);
  Result<Done> checked = checkArgs(*spec, JsonValue::parse(c.args));
  // An empty expected error means the call must be accepted.
  if (std::string(c.expectedError).empty()) {
    EXPECT_TRUE(checked.ok()) << checked.error();
  } else {
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), c.expectedError);
  }
}

// For centre_call, an object body and a null idempotency are accepted, while a number gives
// "expected a string or null". The boot command takes an unlisted key without complaint, but an
// array in place of the object is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckArgsTest,
    testing::Values(
        ArgCase{
            "library_save", R"({})",
            "invalid args `contents` for command `library_save`: missing required key contents"},
        ArgCase{"library_save", R"({"contents": 5})",
                "invalid args `contents` for command `library_save`: invalid type: number `5`, "
                "expected a string"},
        ArgCase{"library_save", R"({"contents": "[]"})", ""},
        ArgCase{"save_text",
                R"({"kind":"txt","name":"a","text":"b","title":"t","label":"l","reveal":"true"})",
                "invalid args `reveal` for command `save_text`: invalid type: string \"true\", "
                "expected a boolean"},
        ArgCase{"save_text",
                R"({"kind":"txt","name":"a","text":"b","title":"t","label":"l","reveal":false})",
                ""},
        ArgCase{"centre_call", R"({"method":"GET","url":"https://x/public/apps/"})", ""},
        ArgCase{"centre_call", R"({"method":"POST","url":"u","body":{"a":1},"idempotency":null})",
                ""},
        ArgCase{"centre_call", R"({"method":"POST","url":"u","idempotency":7})",
                "invalid args `idempotency` for command `centre_call`: invalid type: number `7`, "
                "expected a string or null"},
        ArgCase{"boot", R"({"extra": true})", ""},
        ArgCase{"boot", R"([1])",
                "invalid args for command `boot`: expected an object of named arguments, found an "
                "array"}));

TEST(CommandTable, EveryCommandIsListedOnce) {
  std::set<std::string_view> names;
  // set::insert reports false for a name already seen, which catches duplicates before the count
  // is checked.
  for (const CommandSpec& spec : commandTable()) EXPECT_TRUE(names.insert(spec.name).second);
  EXPECT_EQ(names.size(), 14u);
  EXPECT_EQ(findCommand("nope"), nullptr);
}

}  // namespace
}  // namespace inkharbor
