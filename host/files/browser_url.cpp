/*
 * Validates the address with parseUrl and returns the parser's own href, not the caller's text.
 */
#include "files/browser_url.h"

#include "url/url.h"

namespace inkharbor {

Result<std::string> browserUrl(std::string_view url) {
  Result<Url> parsed = parseUrl(url);
  if (!parsed || parsed.value().scheme() != "https") return fail("bad_url");
  return parsed.value().href();
}

}  // namespace inkharbor
