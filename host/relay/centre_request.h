#pragma once
// The rules of one centre call, apart from the sending: which URLs and methods are allowed,
// where a call to a loopback name really goes, which headers and body it carries, and how the
// answer becomes the page's `CentreAnswer` ({"status", "body"}).

#include <optional>
#include <string>
#include <string_view>

#include "commands/json_value.h"
#include "commands/result.h"
#include "relay/http_client.h"
#include "url/url.h"

namespace inkharbor {

struct CentreCall {
  std::string method;
  std::string url;
  // Null means no body. Its members go out in the order the page or the self-test wrote them.
  JsonValue body;
  std::optional<std::string> idempotency;
};

// Reads the checked arguments of the `centre_call` command.
CentreCall readCentreCall(const JsonValue& args);

// The scheme policy and the loopback rewrite: https goes anywhere, http only to a loopback
// host; "localhost" and names under ".localhost" are sent to 127.0.0.1 with a Host header.
// Fails with "insecure_url" or "bad_url".
Result<RequestTarget> targetFor(const Url& url);

// Every check of a call, in order (URL, path, scheme, rewrite, method, header values), and
// the request that results. Fails with "bad_url", "insecure_url", "bad_method" or "network".
Result<HttpRequest> prepareCentreRequest(const CentreCall& call);

// The redirect check for centre calls: a target is followed only when it passes the scheme
// policy, so a redirect cannot move a call onto plain HTTP towards another machine.
std::optional<RequestTarget> centreRedirectTarget(std::string_view location);

// The page's answer: the status and the body parsed as JSON (null when empty or not JSON).
JsonValue centreAnswer(const HttpResponse& response);

}  // namespace inkharbor
