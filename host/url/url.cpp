#include "url/url.h"

#include "url/host_parser.h"

namespace inkharbor {

bool Url::isSpecial() const {
  return scheme_ == "http" || scheme_ == "https" || scheme_ == "ws" || scheme_ == "wss" ||
         scheme_ == "ftp" || scheme_ == "file";
}

std::string Url::path() const {
  if (opaquePath_) return opaque_;
  std::string out;
  for (const std::string& segment : segments_) {
    out += '/';
    out += segment;
  }
  return out;
}

std::string Url::href() const {
  std::string out = scheme_ + ":";
  if (hasHost_) {
    out += "//";
    if (!username_.empty() || !password_.empty()) {
      out += username_;
      if (!password_.empty()) out += ":" + password_;
      out += "@";
    }
    out += host_;
    if (port_) out += ":" + std::to_string(*port_);
  } else if (!opaquePath_ && segments_.size() > 1 && segments_[0].empty()) {
    // Without this marker the empty first segment would read back as an authority.
    out += "/.";
  }
  out += path();
  if (query_) out += "?" + *query_;
  if (fragment_) out += "#" + *fragment_;
  return out;
}

Result<Url> Url::withHost(std::string_view newHost) const {
  if (opaquePath_) return fail("the URL cannot carry a host");
  // As with the hostname setter, the host ends where a port, path, query or fragment would
  // begin; a colon inside IPv6 brackets belongs to the host.
  size_t end = 0;
  bool insideBrackets = false;
  for (; end < newHost.size(); ++end) {
    char c = newHost[end];
    if (c == '[') insideBrackets = true;
    if (c == ']') insideBrackets = false;
    if ((c == ':' && !insideBrackets) || c == '/' || c == '?' || c == '#' ||
        (isSpecial() && c == '\\')) {
      break;
    }
  }
  std::string_view value = newHost.substr(0, end);
  if (value.empty() && isSpecial()) return fail("missing host");
  Result<std::string> parsed = url::parseHost(value, !isSpecial());
  if (!parsed) return fail(parsed.error());
  Url copy = *this;
  copy.host_ = std::move(parsed).value();
  if (scheme_ == "file" && copy.host_ == "localhost") copy.host_.clear();
  copy.hasHost_ = true;
  return copy;
}

}  // namespace inkharbor
