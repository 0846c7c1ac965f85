#include "datadir/boot_record.h"

#include <filesystem>
#include <system_error>

#include "commands/percent_decode.h"
#include "datadir/os_release.h"
#include "library/library_store.h"
#include "startup/command_line.h"

namespace inkharbor {

const char* buildArchitecture() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "aarch64";
#elif defined(__i386__)
  return "x86";
#elif defined(__arm__)
  return "arm";
#elif defined(__riscv) && __riscv_xlen == 64
  return "riscv64";
#else
  return "unknown";
#endif
}

namespace {

// The centre address the writer was started with, trimmed of surrounding white space, or null
// when none (or only white space) is given. The page adopts it only while its preferences hold
// no address, and checks it as it checks an address typed in the settings.
nlohmann::ordered_json startCentreAddress(const EnvLookup& env) {
  std::optional<std::string> address = env(kCentreAddressVariable);
  if (!address) return nullptr;
  constexpr const char* kSpaces = " \t\r\n\f\v";
  size_t first = address->find_first_not_of(kSpaces);
  if (first == std::string::npos) return nullptr;
  size_t last = address->find_last_not_of(kSpaces);
  return toValidUtf8(std::string_view(*address).substr(first, last - first + 1));
}

}  // namespace

Result<nlohmann::ordered_json> bootRecord(const EnvLookup& env,
                                          const std::vector<std::string>& commandLineArgs,
                                          const std::filesystem::path& osRelease) {
  Result<std::filesystem::path> dir = locateDataDir(env);
  if (!dir) return fail(dir.error());
  std::optional<std::string> openPath = findOpenPath(commandLineArgs);
  // The page links the opened document to this path and writes every later change there, also in
  // later runs started from another folder, so a path relative to this start's folder would lead
  // those writes astray; a later start hands over an absolute path for the same reason.
  if (openPath) {
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(*openPath, failed);
    if (!failed) openPath = absolute.lexically_normal().string();
  }
  nlohmann::ordered_json record;
  record["version"] = kAppVersion;
  record["platform"] = "linux";
  record["os"] = readOsName(osRelease);
  record["arch"] = buildArchitecture();
  record["data_dir"] = toValidUtf8(dir.value().native());
  record["library_path"] = toValidUtf8((dir.value() / kLibraryFileName).native());
  record["open_path"] = openPath ? nlohmann::ordered_json(toValidUtf8(*openPath)) : nullptr;
  record["centre_address"] = startCentreAddress(env);
  return record;
}

}  // namespace inkharbor
