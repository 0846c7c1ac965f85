#pragma once
// A parsed absolute URL, read the way browsers read it (the WHATWG URL Standard), so that the
// host checks a URL exactly as a web page would see it and never disagrees with the page about
// which machine a URL names. Relative references are not accepted: every caller of the host
// hands over absolute URLs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/result.h"

namespace inkharbor {

class Url {
 public:
  // Lower-case scheme without the colon, e.g. "https".
  const std::string& scheme() const { return scheme_; }
  const std::string& username() const { return username_; }
  const std::string& password() const { return password_; }
  // The serialized host without the port: a lower-case ASCII domain, a dotted IPv4 address,
  // an IPv6 address in brackets ("[::1]"), an opaque host, or empty when the URL has none.
  const std::string& host() const { return host_; }
  bool hasHost() const { return hasHost_; }
  // The port, unless it is absent or the scheme's default port.
  std::optional<std::uint16_t> port() const { return port_; }
  // The serialized path, e.g. "/api/v1/" (for special schemes it always starts with "/").
  std::string path() const;
  // The query and the fragment without their leading "?" and "#"; nullopt when absent.
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }
  // The whole URL serialized as the standard serializes it.
  std::string href() const;
  // True for http, https, ws, wss, ftp and file.
  bool isSpecial() const;

  // This URL with its host replaced, as assigning `hostname` in a browser would do it. Fails
  // when the new host does not parse or the URL cannot carry a host of that kind.
  Result<Url> withHost(std::string_view newHost) const;

 private:
  friend class UrlParser;

  std::string scheme_;
  std::string username_;
  std::string password_;
  std::string host_;
  bool hasHost_ = false;
  std::optional<std::uint16_t> port_;
  // Either one opaque path string (URLs such as "mailto:x") or a list of segments.
  bool opaquePath_ = false;
  std::string opaque_;
  std::vector<std::string> segments_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

// Parses an absolute URL. The error is a short description of why the text is not a URL.
Result<Url> parseUrl(std::string_view input);

}  // namespace inkharbor
