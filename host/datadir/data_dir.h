#pragma once
// Finds (and creates) the per-user data directory that holds the library and its backups.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "commands/result.h"

namespace inkharbor {

inline constexpr const char* kApplicationId = "uz.inkharbor.writer";

// Reads an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup processEnvironment();

// `HOME` when set and not empty, else the password database's entry for this user.
std::optional<std::string> homeDirectory(const EnvLookup& env);

// `INKHARBOR_WRITER_DIR` when set and not empty (used unchanged, even when relative); else
// the data home joined with the application identifier. Does not touch the disk.
Result<std::filesystem::path> dataDirPath(const EnvLookup& env);

// Locates the directory and creates it with any missing parents. Located afresh on every call,
// so a directory removed while the program runs is created again.
Result<std::filesystem::path> locateDataDir(const EnvLookup& env = processEnvironment());

}  // namespace inkharbor
