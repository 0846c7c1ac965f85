#pragma once
// An advisory lock on the data directory, held for the rest of the process's life, so that two
// processes never hold the same library in memory and overwrite each other's documents. It
// works without a session bus, where the single-instance hand-over cannot.

#include <filesystem>

namespace inkharbor {

enum class DataDirLock {
  // This process holds the lock now, until it ends.
  Held,
  // Another process holds it.
  HeldElsewhere,
  // The directory cannot be locked (it cannot be opened, or its filesystem has no locks).
  Unavailable,
};

// Tries once, without waiting. The lock goes with the process: it is released when the
// process ends, however it ends, and processes it starts do not inherit it.
DataDirLock lockDataDir(const std::filesystem::path& dir);

}  // namespace inkharbor
