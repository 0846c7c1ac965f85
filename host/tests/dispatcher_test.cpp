/*
 * Tests how Dispatcher routes a named command with JSON arguments to a bound handler and reports
 * the outcome through a Reply callback. A handler bound with bindImmediate returns its Answer. A
 * handler bound with bindDeferred receives the Reply itself and may call it later. Names with no
 * bound handler answer with an error.
 */
#include "commands/dispatcher.h"

#include <gtest/gtest.h>

namespace inkharbor {
namespace {

// Keeps the Answer a Reply delivers, so a test can check both whether the reply has come yet and
// what it carried. The Reply captures `this`, so a Captured must outlive any copy of its reply
// that is held.
struct Captured {
  std::optional<Answer> answer;
  Reply reply() {
    return [this](Answer a) { answer.emplace(std::move(a)); };
  }
};

TEST(Dispatcher, ArgumentErrorsNeverRunTheCommand) {
  Dispatcher dispatcher;
  int runs = 0;
  dispatcher.bindImmediate("library_save", [&](const JsonValue&) -> Answer {
    ++runs;
    return JsonValue(nullptr);
  });
  Captured captured;
  // An empty object lacks `contents`, and the error names that argument while runs stays 0, so the
  // argument check happens before the bound function would run.
  dispatcher.dispatch("library_save", JsonValue::object(), captured.reply());
  ASSERT_TRUE(captured.answer.has_value());
  ASSERT_FALSE(captured.answer->ok());
  EXPECT_TRUE(captured.answer->error().starts_with("invalid args `contents`"));
  EXPECT_EQ(runs, 0);
}

TEST(Dispatcher, UnknownAndRawBodyNamesAreNotFound) {
  Dispatcher dispatcher;
  // The empty name is included too, so its expected message has two spaces between "command" and
  // "not found".
  for (const char* name : {"format_disk", "save_bytes", ""}) {
    Captured captured;
    dispatcher.dispatch(name, JsonValue::object(), captured.reply());
    ASSERT_TRUE(captured.answer.has_value());
    EXPECT_EQ(captured.answer->error(), std::string("command ") + name + " not found");
  }
}

TEST(Dispatcher, DeferredCommandsAnswerLater) {
  Dispatcher dispatcher;
  Reply held;
  dispatcher.bindDeferred("open_writer", [&](const JsonValue&, Reply reply) { held = reply; });
  Captured captured;
  dispatcher.dispatch("open_writer", {{"title", "Open"}, {"label", "Manuscript"}},
                      captured.reply());
  // The handler only stored the reply, so dispatch returned without any answer.
  EXPECT_FALSE(captured.answer.has_value());
  held(JsonValue(nullptr));
  ASSERT_TRUE(captured.answer.has_value());
  EXPECT_TRUE(captured.answer->ok());
  EXPECT_TRUE(captured.answer->value().is_null());
}

}  // namespace
}  // namespace inkharbor
