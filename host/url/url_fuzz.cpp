// libFuzzer entry: any byte string must parse or fail cleanly, and a parsed URL must
// serialize to a text that parses again to the same serialization.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "url/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  inkharbor::Result<inkharbor::Url> url = inkharbor::parseUrl(input);
  if (!url) return 0;
  std::string href = url.value().href();
  inkharbor::Result<inkharbor::Url> again = inkharbor::parseUrl(href);
  if (!again || again.value().href() != href) std::abort();
  (void)url.value().withHost("127.0.0.1");
  return 0;
}
