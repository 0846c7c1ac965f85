// Parses each input line (a JSON string) as a URL and prints one JSON line: the serialized URL
// and its parts, or null when the input is not a URL.

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "url/url.h"

namespace {

nlohmann::json describe(const inkharbor::Url& url) {
  return {{"href", url.href()},
          {"protocol", url.scheme() + ":"},
          {"hostname", url.host()},
          {"port", url.port() ? std::to_string(*url.port()) : ""},
          {"pathname", url.path()}};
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
