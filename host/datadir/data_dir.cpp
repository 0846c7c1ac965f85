/*
 * Works out the data directory from the environment and the password database. dataDirPath only
 * computes the path; locateDataDir calls it and then creates the directory on disk.
 */
#include "datadir/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "files/system_error.h"

namespace inkharbor {

std::optional<std::string> homeDirectory(const EnvLookup& env) {
  if (auto home = env("HOME"); home && !home->empty()) return home;
  // Without HOME, the password database still knows the user's home.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return std::string(entry->pw_dir);
  }
  return std::nullopt;
}

EnvLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

Result<std::filesystem::path> dataDirPath(const EnvLookup& env) {
  if (auto configured = env("INKHARBOR_WRITER_DIR"); configured && !configured->empty()) {
    return std::filesystem::path(*configured);
  }
  std::filesystem::path dataHome;
  // A relative XDG_DATA_HOME is ignored. Example: with it unset and HOME=/home/w, the result is
  // /home/w/.local/share/uz.inkharbor.writer.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    dataHome = *xdg;
  } else if (auto home = homeDirectory(env)) {
    dataHome = std::filesystem::path(*home) / ".local" / "share";
  } else {
    return fail("unknown path");
  }
  return dataHome / kApplicationId;
}

Result<std::filesystem::path> locateDataDir(const EnvLookup& env) {
  Result<std::filesystem::path> path = dataDirPath(env);
  if (!path) return path;
  std::error_code error;
  std::filesystem::create_directories(path.value(), error);
  if (error) return fail(describeSystemError(error));
  // An existing directory passes create_directories without error. This check reports a path that
  // is still not a directory as not_a_directory, and an error from the check itself also lands
  // here.
  if (!std::filesystem::is_directory(path.value(), error)) {
    return fail(describeSystemError(std::make_error_code(std::errc::not_a_directory)));
  }
  return path;
}

}  // namespace inkharbor
