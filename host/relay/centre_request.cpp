#include "relay/centre_request.h"

#include "relay/body_text.h"

namespace inkharbor {
namespace {

bool isLoopbackName(const std::string& host) {
  return host == "localhost" || host.ends_with(".localhost");
}

bool isLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "[::1]" || isLoopbackName(host);
}

// The bytes that an HTTP header value may not carry: control characters other than tab.
bool isUsableHeaderValue(std::string_view value) {
  for (char c : value) {
    auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

// at throws when method or url is missing or is not a string; an idempotency value that is not a
// string is ignored rather than refused.
CentreCall readCentreCall(const JsonValue& args) {
  CentreCall call;
  call.method = args.at("method").get<std::string>();
  call.url = args.at("url").get<std::string>();
  if (args.contains("body")) call.body = args.at("body");
  if (args.contains("idempotency") && args.at("idempotency").is_string()) {
    call.idempotency = args.at("idempotency").get<std::string>();
  }
  return call;
}

Result<RequestTarget> targetFor(const Url& url) {
  if (url.scheme() == "http" && !isLoopbackHost(url.host())) return fail("insecure_url");
  if (url.scheme() != "http" && url.scheme() != "https") return fail("bad_url");
  if (!isLoopbackName(url.host())) return RequestTarget{url.href(), std::nullopt};
  std::string hostHeader = url.host();
  if (url.port()) hostHeader += ":" + std::to_string(*url.port());
  Result<Url> rewritten = url.withHost("127.0.0.1");
  if (!rewritten) return fail("bad_url");
  return RequestTarget{rewritten.value().href(), hostHeader};
}

Result<HttpRequest> prepareCentreRequest(const CentreCall& call) {
  Result<Url> url = parseUrl(call.url);
  if (!url) return fail("bad_url");
  if (url.value().path().find("/public/apps/") == std::string::npos) return fail("bad_url");
  Result<RequestTarget> target = targetFor(url.value());
  if (!target) return fail(target.error());
  // The checks run in this order, so a call with both a bad URL and a bad method reports bad_url.
  if (call.method != "GET" && call.method != "POST") return fail("bad_method");
  HttpRequest request{call.method, std::move(target).value(), {}, std::nullopt};
  request.headers.emplace_back("Accept", "application/json");
  if (call.idempotency) {
    if (!isUsableHeaderValue(*call.idempotency)) return fail("network");
    request.headers.emplace_back("Idempotency-Key", *call.idempotency);
  }
  if (!call.body.is_null()) {
    // Strings holding invalid UTF-8 are dumped with U+FFFD in their place instead of throwing; a
    // null body sends neither a body nor a Content-Type.
    request.body = call.body.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    request.headers.emplace_back("Content-Type", "application/json");
  }
  return request;
}

// The Location of each redirect must pass targetFor again; nullopt is the answer when it does not
// parse or fails those rules.
std::optional<RequestTarget> centreRedirectTarget(std::string_view location) {
  Result<Url> url = parseUrl(location);
  if (!url) return std::nullopt;
  Result<RequestTarget> target = targetFor(url.value());
  if (!target) return std::nullopt;
  return std::move(target).value();
}

JsonValue centreAnswer(const HttpResponse& response) {
  std::string text = decodeBodyText(response.body, response.contentType);
  // Parses without throwing, so a body that is not JSON becomes null and the page still gets the
  // status.
  JsonValue body = JsonValue::parse(text, nullptr, false);
  if (body.is_discarded()) body = nullptr;
  JsonValue answer = JsonValue::object();
  answer["status"] = static_cast<std::uint16_t>(response.status);
  answer["body"] = std::move(body);
  return answer;
}

}  // namespace inkharbor
