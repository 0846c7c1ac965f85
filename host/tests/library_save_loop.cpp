// Saves the library over and over until it is killed, for the crash-consistency test. Each save
// is announced on standard output before it starts ("start N") and after it answered ("done N"),
// and each one falls on a new local day so that every save also writes and prunes backups.
//
// Usage: library_save_loop DATA_DIR FIRST_INDEX

#include <unistd.h>

#include <cstdio>
#include <string>

#include "library/library_store.h"
#include "library_save_loop_text.h"

namespace {

void announce(const char* what, long index) {
  char line[64];
  int length = std::snprintf(line, sizeof line, "%s %ld\n", what, index);
  // Unbuffered, so that a kill loses nothing that was announced.
  (void)!::write(STDOUT_FILENO, line, static_cast<size_t>(length));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::string dataDir = argv[1];
  long index = std::stol(argv[2]);
  inkharbor::Clock::time_point day = inkharbor::saveLoopDay(index);
  inkharbor::LibraryStore store(
      [&](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "INKHARBOR_WRITER_DIR") return dataDir;
        return std::nullopt;
      },
      [&] { return day; });
  for (;; ++index) {
    day = inkharbor::saveLoopDay(index);
    announce("start", index);
    inkharbor::Result<inkharbor::Done> saved = store.save(inkharbor::saveLoopText(index));
    if (!saved) {
      std::fprintf(stderr, "save %ld failed: %s\n", index, saved.error().c_str());
      return 1;
    }
    announce("done", index);
  }
}
