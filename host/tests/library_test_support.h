/*
 * Gives each library test its own LibraryStore rooted in a fresh temporary directory. The store
 * sees a fake environment that points at a data directory and a configuration home inside that
 * directory, and it reads the time from a field the test sets.
 */
#pragma once
// A data directory, a configuration home and a settable local clock for library tests.

#include <ctime>

#include "library/library_store.h"
#include "temp_dir.h"

namespace inkharbor::testing_support {

// Noon on the given local calendar day.
inline Clock::time_point localNoon(int year, int month, int day) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  // tm_isdst -1 lets mktime decide whether daylight saving applies on that date, and noon keeps
  // the time far from either midnight.
  local.tm_isdst = -1;
  return Clock::from_time_t(std::mktime(&local));
}

class LibraryFixture {
 public:
  // The store's clock reads now_ on every call, so setDay and advance change the day of later
  // saves. This relies on root_, env_ and now_ being declared before store_.
  LibraryFixture()
      : env_(fakeEnvironment({{"INKHARBOR_WRITER_DIR", (root_ / "data").string()},
                              {"XDG_CONFIG_HOME", (root_ / "config").string()}})),
        store_(env_, [this] { return now_; }) {}

  LibraryStore& store() { return store_; }
  void setDay(int year, int month, int day) { now_ = localNoon(year, month, day); }
  void advance(std::chrono::seconds by) { now_ += by; }
  std::filesystem::path data() const { return root_ / "data"; }
  std::filesystem::path library() const { return data() / "writer-library.json"; }
  std::filesystem::path backups() const { return data() / "backups"; }
  std::filesystem::path config() const { return root_ / "config"; }
  const EnvLookup& env() const { return env_; }

 private:
  TempDir root_;
  EnvLookup env_;
  Clock::time_point now_ = localNoon(2025, 3, 14);
  LibraryStore store_;
};

}  // namespace inkharbor::testing_support
