#pragma once
// The one HTTP client of the windowed application, created during start-up and used by every
// `centre_call` until the process ends.

#include <string>

#include "commands/result.h"
#include "relay/http_client.h"

namespace inkharbor {

// Creates the client with the production settings. The error describes why it failed.
Result<Done> createSharedCentreClient();

// The client made by createSharedCentreClient; only valid after it succeeded.
HttpClient& sharedCentreClient();

}  // namespace inkharbor
