// Parses each input line (a JSON string) as a URL and prints one JSON line: the serialized URL
// and its parts as a browser's URL object names them, or null when the input is not a URL.

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "url/url.h"

namespace {

std::string portText(const inkharbor::Url& url) {
  return url.port() ? std::to_string(*url.port()) : "";
}

// "?" or "#" and the part, or the empty text when the part is absent or empty.
std::string prefixed(const char* mark, const std::optional<std::string>& part) {
  return part && !part->empty() ? mark + *part : "";
}

nlohmann::json describe(const inkharbor::Url& url) {
  std::string port = portText(url);
  return {{"href", url.href()},
          {"protocol", url.scheme() + ":"},
          {"username", url.username()},
          {"password", url.password()},
          {"host", port.empty() ? url.host() : url.host() + ":" + port},
          {"hostname", url.host()},
          {"port", port},
          {"pathname", url.path()},
          {"search", prefixed("?", url.query())},
          {"hash", prefixed("#", url.fragment())}};
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string input = nlohmann::json::parse(line).get<std::string>();
    inkharbor::Result<inkharbor::Url> url = inkharbor::parseUrl(input);
    nlohmann::json out = url ? describe(url.value()) : nlohmann::json(nullptr);
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  }
  return 0;
}
