// Kills a process that saves the library in a loop at random moments, and checks after every
// kill that the library and every backup are whole texts that some save wrote completely.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "library_save_loop_text.h"
#include "temp_dir.h"

namespace inkharbor {
namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using SteadyClock = std::chrono::steady_clock;

constexpr int kKills = 200;
constexpr long kMissing = -1;
constexpr long kNotWhole = -2;

struct Progress {
  long lastStarted = -1;
  long lastDone = -1;
};

// One running save loop and the lines it announced so far.
class SaveLoop {
 public:
  SaveLoop(const fs::path& dataDir, long firstIndex) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipeEnds[1], STDOUT_FILENO);
      ::close(pipeEnds[0]);
      ::close(pipeEnds[1]);
      std::string index = std::to_string(firstIndex);
      ::execl(LIBRARY_SAVE_LOOP, LIBRARY_SAVE_LOOP, dataDir.c_str(), index.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
  }
  ~SaveLoop() {
    if (output_ >= 0) ::close(output_);
  }

  bool started() const { return pid_ > 0 && output_ >= 0; }

  // Waits for the next announcement; false when the loop ended.
  bool nextLine(std::string* what, long* index) {
    size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
      char buffer[256];
      ssize_t got = ::read(output_, buffer, sizeof buffer);
      if (got <= 0) return false;
      pending_.append(buffer, static_cast<size_t>(got));
    }
    char word[16] = {};
    bool parsed = std::sscanf(pending_.c_str(), "%15s %ld", word, index) == 2;
    *what = word;
    pending_.erase(0, end + 1);
    return parsed;
  }

  // Kills the loop and reads everything it announced before it died.
  bool killAndCollect(Progress* progress) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    std::string what;
    long index;
    while (nextLine(&what, &index)) record(what, index, progress);
    return WIFSIGNALED(status);
  }

  static void record(const std::string& what, long index, Progress* progress) {
    (what == "start" ? progress->lastStarted : progress->lastDone) = index;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
};

// The index a whole save-loop text names, or kNotWhole when the text is not one.
long wholeTextIndex(const std::string& text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object() || !parsed["index"].is_number_integer()) return kNotWhole;
  long index = parsed["index"].get<long>();
  return text == saveLoopText(index) ? index : kNotWhole;
}

long libraryIndex(const fs::path& library) {
  return fs::exists(library) ? wholeTextIndex(readText(library)) : kMissing;
}

void expectWholeBackups(const fs::path& backups, unsigned seed) {
  if (!fs::exists(backups)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(backups)) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_GE(wholeTextIndex(readText(entry.path())), 0)
        << entry.path() << " is partial; seed " << seed;
  }
}

// How long one save takes on this machine right now, measured over a few saves, so that the
// kills below land inside saves however fast or loaded the machine is.
std::chrono::microseconds measureSaveDuration(const fs::path& dataDir, Progress* progress) {
  constexpr long kSaves = 4;
  SaveLoop loop(dataDir, 0);
  std::string what;
  long index = 0;
  SteadyClock::time_point firstDone{};
  while (loop.nextLine(&what, &index)) {
    SaveLoop::record(what, index, progress);
    if (what != "done") continue;
    if (index == 0) firstDone = SteadyClock::now();
    if (index == kSaves) break;
  }
  auto elapsed = SteadyClock::now() - firstDone;
  loop.killAndCollect(progress);
  return std::chrono::duration_cast<std::chrono::microseconds>(elapsed / kSaves);
}

TEST(LibraryCrashConsistency, SurvivesKillsAtRandomMoments) {
  TempDir dir;
  Progress progress;
  std::chrono::microseconds saveDuration = measureSaveDuration(dir.path(), &progress);
  ASSERT_GE(progress.lastDone, 4) << "the save loop does not save";
  std::random_device seedSource;
  unsigned seed = seedSource();
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> pauseMicros(0, 2 * saveDuration.count());
  long held = libraryIndex(dir / "writer-library.json");
  for (int kill = 0; kill < kKills; ++kill) {
    long first = progress.lastStarted + 1;
    SaveLoop loop(dir.path(), first);
    ASSERT_TRUE(loop.started());
    // The pause is counted from the first save's start, not from the process's start.
    std::string what;
    long index;
    if (loop.nextLine(&what, &index)) SaveLoop::record(what, index, &progress);
    ::usleep(static_cast<useconds_t>(pauseMicros(random)));
    ASSERT_TRUE(loop.killAndCollect(&progress)) << "the save loop stopped by itself";

    // Saves run one after another, so only the newest one started can have been cut short:
    // the file holds its text, or, unless it answered, the text before it.
    long newest = progress.lastStarted;
    long previous = newest > first ? newest - 1 : held;
    bool newestAnswered = progress.lastDone == newest;
    long before = held;
    held = libraryIndex(dir / "writer-library.json");
    EXPECT_TRUE(held == newest || (!newestAnswered && held == previous))
        << "library holds " << held << " (before this run " << before << "); newest save " << newest
        << (newestAnswered ? " answered" : " unanswered") << "; kill " << kill << ", seed " << seed;
    expectWholeBackups(dir / "backups", seed);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace inkharbor
