#pragma once
// What a start does when another process already has its data directory open and cannot be
// reached to take over: it says so and ends, without touching the library.

#include <filesystem>

namespace inkharbor {

// Writes the news on standard error, for a start from a terminal or a script, and shows it in a
// message dialog until the user closes it. Needs GTK to be initialized.
void reportAlreadyOpen(const std::filesystem::path& dataDir);

}  // namespace inkharbor
