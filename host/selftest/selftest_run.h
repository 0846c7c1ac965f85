#pragma once
// The self-test with everything it uses handed in, so that tests can run it against a
// practice centre with short time limits and capture what it prints.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "relay/http_client.h"
#include "selftest/centre_walk.h"
#include "selftest/library_check.h"

namespace inkharbor {

inline constexpr const char* kDefaultCentreBase = "http://127.0.0.1:8791/api/v1/";

// TMPDIR when it is set, else /tmp, whether or not a folder is there: a missing or unusable
// temporary directory fails the library check instead of ending the self-test.
std::filesystem::path systemTemporaryRoot();

struct SelftestSetup {
  HttpClient* client = nullptr;  // null when the client could not be created
  LibraryWriting library;
  WalkTiming timing;
  std::filesystem::path temporaryRoot = systemTemporaryRoot();
};

// Prints the report to `out` and returns the exit status: 0 when every check passed, else 1.
int runSelftestWith(const std::vector<std::string>& args, const SelftestSetup& setup,
                    std::ostream& out);

}  // namespace inkharbor
