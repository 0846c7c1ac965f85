// Drives the real native dialogs under an X server (run with xvfb-run): xdotool types into
// them the way a user would, and the tests check what the save and open commands answer and
// write. Without a desktop portal, GTK shows its own file chooser for the native dialog.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "files/dialog_commands.h"
#include "temp_dir.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::writeText;

// answerWhile stops iterating the main loop after this long and reports "no answer".
constexpr auto kAnswerTimeout = std::chrono::seconds(60);

// The user's home for the whole run, with a Documents folder named by user-dirs.dirs as the
// desktop defines it. GLib reads that file once, so it is set up before GTK starts.
testing_support::TempDir* home;

fs::path startFolder() {
  // "Papers" is the Documents folder that main writes into user-dirs.dirs; the save dialog is
  // expected to start in its "Inkharbor Writer" subfolder.
  return home->path() / "Papers" / "Inkharbor Writer";
}

// Runs an xdotool command line; the dialog test's own pid narrows window searches.
bool xdotool(const std::string& arguments) {
  // Output is discarded and only the exit status counts. The arguments go into a shell command
  // line as they are, so callers quote them themselves.
  std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

int visibleWindows() {
  // Counts the lines of window ids xdotool prints for this process; a failed popen or unreadable
  // output counts as zero.
  std::string command =
      "xdotool search --onlyvisible --pid " + std::to_string(::getpid()) + " 2>/dev/null | wc -l";
  FILE* pipe = ::popen(command.c_str(), "r");
  int count = 0;
  if (pipe) {
    if (std::fscanf(pipe, "%d", &count) != 1) count = 0;
    ::pclose(pipe);
  }
  return count;
}

bool waitForWindows(int count) {
  // Polls up to 200 times at 100 ms, about 20 seconds in all.
  for (int i = 0; i < 200; ++i) {
    if (visibleWindows() == count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Waits for the dialog with this title and gives it the keyboard.
bool focusDialog(const std::string& title) {
  // The title is anchored with ^ and $, so only a window with exactly this title matches. --sync
  // waits for it to appear and for focus to land.
  return xdotool("search --sync --onlyvisible --name '^" + title + "$' windowfocus --sync");
}

void keys(const std::string& names) {
  // GTK needs a moment after mapping before it reads keys into the right widget.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  xdotool("key --delay 60 " + names);
}

void type(const std::string& text) {
  // The text goes inside single quotes for the shell, so it must not contain a single quote
  // itself.
  xdotool("type --delay 40 '" + text + "'");
}

class DialogTest : public testing::Test {
 protected:
  DialogCommandContext context() {
    // The context supplies the pool, a way to run a task on the main thread from an idle callback,
    // and a parent-window getter that returns null.
    return DialogCommandContext{&pool_,
                                [](std::function<void()> task) {
                                  // g_idle_add takes only a raw pointer, so the task is moved to
                                  // the heap. The callback runs it once, deletes it, and returns
                                  // G_SOURCE_REMOVE so it never runs again.
                                  auto* held = new std::function<void()>(std::move(task));
                                  g_idle_add(
                                      [](gpointer data) -> gboolean {
                                        auto* task = static_cast<std::function<void()>*>(data);
                                        (*task)();
                                        delete task;
                                        return G_SOURCE_REMOVE;
                                      },
                                      held);
                                },
                                [] { return static_cast<GtkWindow*>(nullptr); }};
  }

  Reply capture() {
    // The reply only stores the answer; answerWhile's loop watches answer_ to know when to stop.
    return [this](Answer answer) { answer_.emplace(std::move(answer)); };
  }

  // Runs the main loop, with the user's actions on another thread, until the command answers.
  const Answer& answerWhile(std::function<void()> user) {
    // The user's keystrokes run on their own thread because xdotool blocks, while this thread must
    // keep iterating the GLib main context for the dialog to respond.
    std::thread actions(std::move(user));
    auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    while (!answer_ && std::chrono::steady_clock::now() < deadline) {
      // A non-blocking iteration plus a short sleep lets the deadline be checked regularly.
      g_main_context_iteration(nullptr, FALSE);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    actions.join();
    // Let the dialog go away before the next test looks for windows.
    for (int i = 0; i < 50; ++i) g_main_context_iteration(nullptr, FALSE);
    EXPECT_TRUE(answer_.has_value()) << "no answer";
    // The static fallback keeps the returned reference valid when no answer came.
    static const Answer kNone = fail("no answer");
    return answer_ ? *answer_ : kNone;
  }

  void save(SaveFileRequest request) { saveWithDialog(context(), std::move(request), capture()); }

  WorkerPool pool_{2};
  std::optional<Answer> answer_;
};

SaveFileRequest request(const std::string& kind, const std::string& name, std::string bytes) {
  // "Save essay" is the dialog title that focusDialog searches for.
  return SaveFileRequest{kind, name, "Save essay", "Essays", false, std::move(bytes)};
}

TEST_F(DialogTest, SuggestsTheCleanNameInTheStartFolder) {
  // The expected name "Task 2 Draft.txt" shows the suggestion is trimmed, loses ":", "<", ">" and
  // "?", and gains the .txt extension.
  save(request("txt", "  Task 2: <Draft>?  ", "essay text"));
  const Answer& answer = answerWhile([] {
    focusDialog("Save essay");
    keys("Return");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer.value(), (startFolder() / "Task 2 Draft.txt").string());
  EXPECT_EQ(readText(startFolder() / "Task 2 Draft.txt"), "essay text");
}

struct TypedNameCase {
  const char* kind;
  const char* typed;
  const char* written;
};

class TypedNameTest : public DialogTest, public testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedNameTest, WritesTheTypedNameWithTheKindsExtension) {
  save(request(GetParam().kind, "draft", "bytes"));
  const Answer& answer = answerWhile([] {
    focusDialog("Save essay");
    keys("ctrl+a");
    type(GetParam().typed);
    keys("Return");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer.value(), (startFolder() / GetParam().written).string());
  EXPECT_EQ(readText(startFolder() / GetParam().written), "bytes");
}

// The extension is added when missing. "notes.md" still gains .txt because .md is not the kind's
// extension, while "Page.HTML" is kept because the html extension is matched in any case.
INSTANTIATE_TEST_SUITE_P(Names, TypedNameTest,
                         testing::Values(TypedNameCase{"pdf", "report", "report.pdf"},
                                         TypedNameCase{"txt", "name", "name.txt"},
                                         TypedNameCase{"txt", "notes.md", "notes.md.txt"},
                                         TypedNameCase{"html", "Page.HTML", "Page.HTML"}));

TEST_F(DialogTest, CancelAnswersNullAndWritesNothing) {
  save(request("txt", "never written", "x"));
  const Answer& answer = answerWhile([] {
    focusDialog("Save essay");
    keys("Escape");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_TRUE(answer.value().is_null());
  EXPECT_FALSE(fs::exists(startFolder() / "never written.txt"));
}

TEST_F(DialogTest, AsksBeforeReplacingAnExistingFile) {
  writeText(startFolder() / "kept.txt", "old text");
  save(request("txt", "kept", "new text"));
  const Answer& answer = answerWhile([] {
    focusDialog("Save essay");
    keys("Return");
    // The question appears as a second window; declining it returns to the chooser.
    ASSERT_TRUE(waitForWindows(2)) << "no question before replacing";
    keys("Escape");
    ASSERT_TRUE(waitForWindows(1));
    // The first Escape declines the replace question, and this one cancels the chooser, so the
    // answer is null and the old text stays.
    keys("Escape");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_TRUE(answer.value().is_null());
  EXPECT_EQ(readText(startFolder() / "kept.txt"), "old text");
}

TEST_F(DialogTest, ReplacesAnExistingFileOnceConfirmed) {
  writeText(startFolder() / "replaced.txt", "old text");
  save(request("txt", "replaced", "new text"));
  const Answer& answer = answerWhile([] {
    focusDialog("Save essay");
    keys("Return");
    ASSERT_TRUE(waitForWindows(2)) << "no question before replacing";
    keys("Return");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer.value(), (startFolder() / "replaced.txt").string());
  EXPECT_EQ(readText(startFolder() / "replaced.txt"), "new text");
}

TEST_F(DialogTest, UnknownKindIsRefusedBeforeAnyDialog) {
  save(request("TXT", "x", "x"));
  // The answer is checked with no main-loop iteration, so the refusal of the uppercase kind must
  // arrive synchronously.
  ASSERT_TRUE(answer_.has_value());
  EXPECT_EQ(answer_->error(), "unknown_kind");
  EXPECT_EQ(visibleWindows(), 0);
}

TEST_F(DialogTest, OpensTheChosenManuscript) {
  fs::path manuscript = startFolder() / "essay.writer";
  writeText(manuscript, "{\"format\":\"writer.manuscript\"}");
  openManuscriptWithDialog(context(), "Open manuscript", "Manuscripts", capture());
  const Answer& answer = answerWhile([&] {
    focusDialog("Open manuscript");
    // ctrl+l opens the chooser's location entry so that the full path can be typed.
    keys("ctrl+l");
    type(manuscript.string());
    keys("Return");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  // A successful open answers with the chosen path and the file's text.
  EXPECT_EQ(answer.value(), nlohmann::json({{"path", manuscript.string()},
                                            {"text", "{\"format\":\"writer.manuscript\"}"}}));
}

TEST_F(DialogTest, CancellingTheOpenDialogAnswersNull) {
  openManuscriptWithDialog(context(), "Open manuscript", "Manuscripts", capture());
  const Answer& answer = answerWhile([] {
    focusDialog("Open manuscript");
    keys("Escape");
  });
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_TRUE(answer.value().is_null());
}

}  // namespace
}  // namespace inkharbor

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The TempDir lives until main returns, so `home` stays valid for every test.
  inkharbor::testing_support::TempDir dir;
  inkharbor::home = &dir;
  std::filesystem::create_directories(dir / "config");
  inkharbor::testing_support::writeText(dir / "config" / "user-dirs.dirs",
                                        "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  ::setenv("HOME", dir.path().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  ::unsetenv("GTK_USE_PORTAL");
  // Without an X display, this exits with status 1 and a hint rather than running the tests.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "no display: run this test under xvfb-run\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
