/*
 * Finds a library left by earlier versions. configHome follows the XDG rule for the configuration
 * folder, and findOlderLibrary tries three folder names under it in a fixed order, so the first
 * one that exists wins.
 */
#include "library/older_library.h"

#include <sys/stat.h>

namespace inkharbor {

std::optional<std::filesystem::path> configHome(const EnvLookup& env) {
  if (auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    return std::filesystem::path(*xdg);
  }
  if (auto home = homeDirectory(env)) return std::filesystem::path(*home) / ".config";
  return std::nullopt;
}

std::optional<std::filesystem::path> findOlderLibrary(const std::filesystem::path& configHome) {
  for (const char* folder : {"Inkharbor Writer", "Writer", "writer-linux"}) {
    std::filesystem::path candidate = configHome / folder / "writer-library.json";
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts; directories and other
    // entries that are not regular files are skipped.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return candidate;
  }
  return std::nullopt;
}

}  // namespace inkharbor
