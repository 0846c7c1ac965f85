#pragma once
// One centre call from start to answer: the checks, the exchange on the shared client, and the
// decoding of the answer. Used by the `centre_call` command and by the self-test.

#include <functional>
#include <nlohmann/json.hpp>

#include "commands/result.h"
#include "relay/centre_request.h"
#include "relay/http_client.h"

namespace inkharbor {

using CentreCallback = std::function<void(Result<nlohmann::ordered_json>)>;

// Returns at once; `done` runs exactly once, on the client's thread, or at once on this
// thread when the call fails its checks.
void performCentreCall(HttpClient& client, const CentreCall& call, CentreCallback done);

// Waits for the answer: for callers that have no event loop of their own.
Result<nlohmann::ordered_json> performCentreCallAndWait(HttpClient& client, const CentreCall& call);

}  // namespace inkharbor
