#pragma once
// The relay's HTTP client: one libcurl multi handle driven by its own thread, so requests never
// block the caller, may overlap, and share one pool of connections. Redirects are followed
// here, one hop at a time, each only after the caller's check has accepted its target.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/result.h"

namespace inkharbor {

struct ClientSettings {
  std::string userAgent = "InkharborWriter/2.0.0 (linux)";
  std::chrono::milliseconds connectTimeout{12000};
  // Covers the whole exchange, redirects included.
  std::chrono::milliseconds overallTimeout{40000};
};

// Where a request goes: the URL to connect to and, when the URL's host was replaced by an
// address, the Host header that names the original host.
struct RequestTarget {
  std::string url;
  std::optional<std::string> hostHeader;
};

struct HttpRequest {
  std::string method;  // "GET" or "POST"
  RequestTarget target;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
};

struct HttpResponse {
  long status = 0;
  std::string contentType;
  std::string body;
};

// Why an exchange failed: "timeout" when a time limit ran out before the answer's head
// arrived, "network" for everything else.
using HttpOutcome = Result<HttpResponse>;
using HttpCallback = std::function<void(HttpOutcome)>;
// Decides whether a redirect to the absolute URL `location` is followed, and how.
using RedirectCheck = std::function<std::optional<RequestTarget>(std::string_view location)>;

class HttpClient {
 public:
  static Result<std::unique_ptr<HttpClient>> create(ClientSettings settings);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the exchange and returns at once. `done` runs exactly once, on the client's thread.
  void send(HttpRequest request, RedirectCheck redirects, HttpCallback done);

  struct Engine;

 private:
  explicit HttpClient(std::unique_ptr<Engine> engine);
  std::unique_ptr<Engine> engine_;
};

}  // namespace inkharbor
