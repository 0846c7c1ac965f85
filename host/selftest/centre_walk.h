#pragma once
// The self-test's walk through the centre's service: submit a quick assessment of the sample
// essay, follow it until it ends, and list recent assessments.

#include <chrono>
#include <string>
#include <vector>

#include "relay/http_client.h"
#include "selftest/check_line.h"

namespace inkharbor {

struct WalkTiming {
  std::chrono::milliseconds pollInterval{1500};
  std::chrono::seconds limit{150};
};

// `baseUrl` ends in "/". Returns the "submit", "assessment" (only when the submit gave an id)
// and "history" lines, in that order. A null client makes every call fail with "network".
std::vector<CheckLine> walkCentre(HttpClient* client, const std::string& baseUrl,
                                  WalkTiming timing = {});

}  // namespace inkharbor
