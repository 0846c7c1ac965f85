/*
 * Test helpers. TempDir owns a directory that mkdtemp makes under the system temp path, and
 * deletes its whole tree on destruction. writeText and readText move whole files as raw bytes, and
 * fakeEnvironment builds an EnvLookup from a fixed map.
 */
#pragma once
// A fresh directory for one test, removed with everything in it when the test ends.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "datadir/data_dir.h"

namespace inkharbor::testing_support {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "inkharbor-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX inside the buffer it is given, so the pattern must be a
    // writable string.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void writeText(const std::filesystem::path& path, std::string_view text) {
  // Parent directories are created first, so a nested path can be written in one call.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An environment made of the given variables only.
inline EnvLookup fakeEnvironment(std::map<std::string, std::string> variables) {
  // The map is moved into the lambda, so the lookup owns its own copy; a name that is not in it
  // reads as unset.
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

}  // namespace inkharbor::testing_support
