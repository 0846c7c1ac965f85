/*
 * Keeps the one client in a function-local static that createSharedCentreClient fills and
 * sharedCentreClient reads; a second successful create replaces the first.
 */
#include "relay/shared_client.h"

#include <memory>

namespace inkharbor {
namespace {

std::unique_ptr<HttpClient>& slot() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

}  // namespace

Result<Done> createSharedCentreClient() {
  Result<std::unique_ptr<HttpClient>> client = HttpClient::create(ClientSettings{});
  if (!client) return fail(client.error());
  slot() = std::move(client).value();
  return Done{};
}

HttpClient& sharedCentreClient() {
  return *slot();
}

}  // namespace inkharbor
