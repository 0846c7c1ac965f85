#include "selftest/selftest.h"

#include <iostream>

#include "library/daily_backup.h"
#include "library/local_time.h"
#include "library/replace_file.h"
#include "relay/http_client.h"
#include "selftest/selftest_run.h"

namespace inkharbor {

int runSelftest(const std::vector<std::string>& args) {
  // The self-test has a client of its own with the relay's settings; without one every centre
  // check fails as a network failure and the library check still runs.
  Result<std::unique_ptr<HttpClient>> client = HttpClient::create(ClientSettings{});
  SelftestSetup setup;
  setup.client = client ? client.value().get() : nullptr;
  setup.library.replaceFileAtomically = replaceFileAtomically;
  setup.library.makeDailyBackup = [](const std::filesystem::path& library,
                                     const std::filesystem::path& backups) {
    makeDailyBackup(library, backups, localDateText(Clock::now()));
  };
  return runSelftestWith(args, setup, std::cout);
}

}  // namespace inkharbor
