/*
 * Joins the request checks, the shared HttpClient and the answer decoding. A failed check calls
 * done at once; otherwise the client's completion either passes its error on or decodes the
 * response.
 */
#include "relay/centre_call.h"

#include <future>

namespace inkharbor {

void performCentreCall(HttpClient& client, const CentreCall& call, CentreCallback done) {
  Result<HttpRequest> request = prepareCentreRequest(call);
  if (!request) return done(fail(request.error()));
  client.send(std::move(request).value(), centreRedirectTarget,
              [done = std::move(done)](HttpOutcome outcome) {
                if (!outcome) return done(fail(outcome.error()));
                done(centreAnswer(outcome.value()));
              });
}

Result<nlohmann::ordered_json> performCentreCallAndWait(HttpClient& client,
                                                        const CentreCall& call) {
  // The promise sits behind a shared pointer because std::function needs a callable it can copy,
  // and a promise cannot be copied.
  auto promise = std::make_shared<std::promise<Result<nlohmann::ordered_json>>>();
  std::future<Result<nlohmann::ordered_json>> answer = promise->get_future();
  performCentreCall(client, call, [promise](Result<nlohmann::ordered_json> result) {
    promise->set_value(result);
  });
  return answer.get();
}

}  // namespace inkharbor
