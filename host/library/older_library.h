#pragma once
// Earlier versions of the program kept the library in the user's configuration home. A start
// that finds no library in the data directory adopts the first of those it finds, once.

#include <filesystem>
#include <optional>

#include "datadir/data_dir.h"

namespace inkharbor {

// `XDG_CONFIG_HOME` when it is an absolute path, else the home directory's `.config`; nullopt
// when neither can be determined.
std::optional<std::filesystem::path> configHome(const EnvLookup& env);

// The first of "Inkharbor Writer", "Writer" and "writer-linux" in `configHome` that holds a
// regular `writer-library.json` (symbolic links followed).
std::optional<std::filesystem::path> findOlderLibrary(const std::filesystem::path& configHome);

}  // namespace inkharbor
