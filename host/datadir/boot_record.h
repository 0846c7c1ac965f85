#pragma once
// The boot record: the small description of the running host that the page asks for once at
// start and shows in its settings, about and drafts screens.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/result.h"
#include "datadir/data_dir.h"

namespace inkharbor {

inline constexpr const char* kAppVersion = "2.0.0";

// The environment variable that names a centre address for a writer who has not set one, as the
// run command does for the practice centre it starts.
inline constexpr const char* kCentreAddressVariable = "INKHARBOR_CENTRE_ADDRESS";

// The processor architecture this executable was built for, as "x86_64" or "aarch64".
const char* buildArchitecture();

// Members in the order the page documents: version, platform, os, arch, data_dir,
// library_path, open_path, centre_address. Locates (and creates) the data directory, so it fails
// with that step's text.
Result<nlohmann::ordered_json> bootRecord(
    const EnvLookup& env, const std::vector<std::string>& commandLineArgs,
    const std::filesystem::path& osRelease = "/etc/os-release");

}  // namespace inkharbor
