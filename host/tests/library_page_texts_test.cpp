// Saves the library texts that the page's own `libraryToText` made (page-library-texts.mjs),
// each arriving as the very message the page's bridge posts: every one the page can produce
// is saved byte for byte, and every one spoiled on purpose is refused as node's JSON.parse
// refuses it.
//
// Usage: library_page_texts_test TEXTS_FILE

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "commands/dispatcher.h"
#include "library_test_support.h"
#include "startup/bridge_message.h"

namespace inkharbor {
namespace {

using testing_support::LibraryFixture;
using testing_support::readText;

const char* textsFile = nullptr;

struct Expected {
  std::string answer;  // "saved" or the error the save must fail with
  std::string message;
};

std::vector<Expected> readExpectations(const char* path) {
  std::vector<Expected> cases;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    cases.push_back({line.substr(0, space), line.substr(space + 1)});
  }
  return cases;
}

// The command as the host binds it: the table's argument check, then the store.
Dispatcher libraryDispatcher(LibraryStore& store) {
  Dispatcher dispatcher;
  dispatcher.bindImmediate("library_save", [&store](const JsonValue& args) -> Answer {
    Result<Done> saved = store.save(args.at("contents").get_ref<const std::string&>());
    if (!saved) return fail(saved.error());
    return JsonValue(nullptr);
  });
  return dispatcher;
}

TEST(LibraryTextsFromThePage, AreSavedUnlessSpoiled) {
  ASSERT_NE(textsFile, nullptr) << "usage: library_page_texts_test TEXTS_FILE";
  std::vector<Expected> cases = readExpectations(textsFile);
  ASSERT_GE(cases.size(), 1000u) << "too few texts in " << textsFile;
  LibraryFixture fixture;
  Dispatcher dispatcher = libraryDispatcher(fixture.store());
  size_t saved = 0;
  size_t refused = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    Result<BridgeMessage> message = parseBridgeMessage(cases[i].message);
    ASSERT_TRUE(message) << "text " << i << ": " << message.error();
    const std::string contents = message.value().args.at("contents");
    std::optional<Answer> answer;
    dispatcher.dispatch(message.value().name, message.value().args,
                        [&](Answer a) { answer.emplace(std::move(a)); });
    ASSERT_TRUE(answer.has_value());
    if (cases[i].answer == "saved") {
      ASSERT_TRUE(*answer) << "text " << i << " refused with " << answer->error() << ": "
                           << contents;
      ASSERT_EQ(readText(fixture.library()), contents) << "text " << i;
      ++saved;
    } else {
      ASSERT_FALSE(*answer) << "text " << i << " saved though it is not JSON: " << contents;
      ASSERT_EQ(answer->error(), cases[i].answer) << "text " << i;
      ++refused;
    }
  }
  // Both kinds must really have been tried.
  EXPECT_GT(saved, cases.size() / 4);
  EXPECT_GT(refused, cases.size() / 10);
}

}  // namespace
}  // namespace inkharbor

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) inkharbor::textsFile = argv[1];
  return RUN_ALL_TESTS();
}
