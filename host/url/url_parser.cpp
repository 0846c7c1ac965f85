// The basic URL parser of the URL Standard, without a base URL: a state machine that walks the
// input once. States and their order follow the standard so that each branch can be checked
// against it; validation errors that do not make parsing fail are not reported.

#include <string>

#include "url/host_parser.h"
#include "url/percent_encoding.h"
#include "url/url.h"
#include "url/utf8.h"

namespace inkharbor {

namespace {

// Chosen outside 0 to 255, the range c() returns for real bytes, so the end of input never equals
// a character.
constexpr int kEof = -1;

enum class State {
  SchemeStart,
  Scheme,
  SpecialAuthoritySlashes,
  SpecialAuthorityIgnoreSlashes,
  PathOrAuthority,
  Authority,
  Host,
  Port,
  File,
  FileSlash,
  FileHost,
  PathStart,
  Path,
  OpaquePath,
  Query,
  Fragment,
};

bool isAsciiAlpha(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(int c) {
  return c >= '0' && c <= '9';
}

char asciiLower(int c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Only `text` is lower-cased, so `lower` must already be lower-case ASCII: "%2E" matches "%2e",
// but passing "%2E" as `lower` would match nothing.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (asciiLower(text[i]) != lower[i]) return false;
  }
  return true;
}

bool isSingleDot(std::string_view segment) {
  return segment == "." || equalsIgnoringCase(segment, "%2e");
}

// The encoded forms count as dots too, so "/a/%2e%2E/b" shortens to "/b" just as "/a/../b" does.
bool isDoubleDot(std::string_view segment) {
  return segment == ".." || equalsIgnoringCase(segment, ".%2e") ||
         equalsIgnoringCase(segment, "%2e.") || equalsIgnoringCase(segment, "%2e%2e");
}

// Both "C:" and "C|" qualify; only the colon form counts as normalized.
bool isWindowsDriveLetter(std::string_view text) {
  return text.size() == 2 && isAsciiAlpha(text[0]) && (text[1] == ':' || text[1] == '|');
}

bool isNormalizedWindowsDriveLetter(std::string_view text) {
  return isWindowsDriveLetter(text) && text[1] == ':';
}

bool isSpecialScheme(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
         scheme == "ftp" || scheme == "file";
}

// File and non-special schemes have no default, so any port they carry is always kept.
std::optional<std::uint16_t> defaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

// Leading and trailing C0 controls and spaces are dropped, and tabs and newlines anywhere.
std::string cleanInput(std::string_view raw) {
  // Any byte up to 0x20 is trimmed, which covers space and every C0 control.
  size_t start = 0, end = raw.size();
  while (start < end && static_cast<unsigned char>(raw[start]) <= 0x20) ++start;
  while (end > start && static_cast<unsigned char>(raw[end - 1]) <= 0x20) --end;
  std::string out;
  out.reserve(end - start);
  for (char c : raw.substr(start, end - start)) {
    if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
  }
  // Repairing after cleaning means the states and percent-encoding see only well-formed UTF-8; a
  // stray byte such as 0xFF becomes U+FFFD.
  return url::toWellFormedUtf8(out);
}

}  // namespace

// Single-use: run() consumes the parser's state, and parseUrl builds a fresh one for every input.
class UrlParser {
 public:
  explicit UrlParser(std::string_view raw) : input_(cleanInput(raw)) {}

  Result<Url> run() {
    // The step at pointer_ == size is where c() gives kEof and each state flushes its buffer. A
    // state that steps pointer_ back makes the next pass read the same character in its new state;
    // this is how the end of input gets handed from state to state.
    for (;; ++pointer_) {
      Result<Done> step = stepOnce();
      if (!step) return fail(step.error());
      if (pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) break;
    }
    return url_;
  }

 private:
  // The unsigned char cast keeps bytes at or above 0x80 positive so they never read as kEof.
  int c() const {
    if (pointer_ < 0 || pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) return kEof;
    return static_cast<unsigned char>(input_[pointer_]);
  }

  // The text after the current character, used to look one or more characters ahead.
  std::string_view remaining() const {
    size_t next = static_cast<size_t>(pointer_ + 1);
    return next < input_.size() ? std::string_view(input_).substr(next) : std::string_view();
  }

  bool special() const { return isSpecialScheme(url_.scheme_); }

  // True at the characters that end an authority, host or port.
  bool endsAuthority() const {
    int ch = c();
    return ch == kEof || ch == '/' || ch == '?' || ch == '#' || (special() && ch == '\\');
  }

  Result<Done> stepOnce() {
    switch (state_) {
      case State::SchemeStart:
        return schemeStart();
      case State::Scheme:
        return scheme();
      case State::SpecialAuthoritySlashes:
        return specialAuthoritySlashes();
      case State::SpecialAuthorityIgnoreSlashes:
        return specialAuthorityIgnoreSlashes();
      case State::PathOrAuthority:
        return pathOrAuthority();
      case State::Authority:
        return authority();
      case State::Host:
        return host();
      case State::Port:
        return port();
      case State::File:
        return file();
      case State::FileSlash:
        return fileSlash();
      case State::FileHost:
        return fileHost();
      case State::PathStart:
        return pathStart();
      case State::Path:
        return path();
      case State::OpaquePath:
        return opaquePath();
      case State::Query:
        return query();
      case State::Fragment:
        return fragment();
    }
    return fail("unreachable state");
  }

  // Empty input fails here too, since c() is kEof on the first step.
  Result<Done> schemeStart() {
    if (!isAsciiAlpha(c())) return fail("not an absolute URL");
    buffer_.push_back(asciiLower(c()));
    state_ = State::Scheme;
    return Done{};
  }

  Result<Done> scheme() {
    int ch = c();
    if (isAsciiAlpha(ch) || isAsciiDigit(ch) || ch == '+' || ch == '-' || ch == '.') {
      buffer_.push_back(asciiLower(ch));
      return Done{};
    }
    // Reaching the end without a colon also fails: "abc" has no scheme terminator.
    if (ch != ':') return fail("not an absolute URL");
    url_.scheme_ = std::move(buffer_);
    // A moved-from string has unspecified contents; clearing makes the buffer empty for the next
    // state.
    buffer_.clear();
    if (url_.scheme_ == "file") {
      state_ = State::File;
    } else if (special()) {
      state_ = State::SpecialAuthoritySlashes;
    } else if (!remaining().empty() && remaining()[0] == '/') {
      state_ = State::PathOrAuthority;
      ++pointer_;
    } else {
      url_.opaquePath_ = true;
      state_ = State::OpaquePath;
    }
    return Done{};
  }

  Result<Done> specialAuthoritySlashes() {
    state_ = State::SpecialAuthorityIgnoreSlashes;
    // For "//" one slash is skipped here and the loop skips the other; otherwise the pointer steps
    // back so the ignore-slashes state sees this character, which makes "http:x" and "http:\\x"
    // still reach the authority.
    if (c() == '/' && !remaining().empty() && remaining()[0] == '/') {
      ++pointer_;
    } else {
      --pointer_;
    }
    return Done{};
  }

  Result<Done> specialAuthorityIgnoreSlashes() {
    if (c() != '/' && c() != '\\') {
      state_ = State::Authority;
      --pointer_;
    }
    return Done{};
  }

  Result<Done> pathOrAuthority() {
    if (c() == '/') {
      state_ = State::Authority;
    } else {
      state_ = State::Path;
      --pointer_;
    }
    return Done{};
  }

  Result<Done> authority() {
    if (c() == '@') {
      if (atSignSeen_) buffer_.insert(0, "%40");
      atSignSeen_ = true;
      takeCredentials();
      buffer_.clear();
    } else if (endsAuthority()) {
      if (atSignSeen_ && buffer_.empty()) return fail("credentials without a host");
      pointer_ -= static_cast<std::ptrdiff_t>(buffer_.size()) + 1;
      buffer_.clear();
      state_ = State::Host;
    } else {
      buffer_.push_back(static_cast<char>(c()));
    }
    return Done{};
  }

  void takeCredentials() {
    for (char ch : buffer_) {
      // passwordTokenSeen_ outlives each '@', so only the first ':' across all credential text
      // splits the username from the password; later colons go into the password.
      if (ch == ':' && !passwordTokenSeen_) {
        passwordTokenSeen_ = true;
        continue;
      }
      std::string& target = passwordTokenSeen_ ? url_.password_ : url_.username_;
      url::percentEncodeInto(target, std::string_view(&ch, 1), url::EncodeSet::Userinfo);
    }
  }

  Result<Done> setHostFromBuffer() {
    // The flag is true for non-special schemes; on failure the error ends the whole parse.
    Result<std::string> parsed = url::parseHost(buffer_, !special());
    if (!parsed) return fail(parsed.error());
    url_.host_ = std::move(parsed).value();
    url_.hasHost_ = true;
    buffer_.clear();
    return Done{};
  }

  Result<Done> host() {
    // Colons inside "[...]" belong to an IPv6 address and must not start the port.
    if (c() == ':' && !insideBrackets_) {
      if (buffer_.empty()) return fail("missing host");
      state_ = State::Port;
      return setHostFromBuffer();
    }
    if (endsAuthority()) {
      // Stepping back lets PathStart see the terminator, so "/", "?" or "#" still lead to the
      // path, query or fragment.
      --pointer_;
      if (special() && buffer_.empty()) return fail("missing host");
      state_ = State::PathStart;
      return setHostFromBuffer();
    }
    if (c() == '[') insideBrackets_ = true;
    if (c() == ']') insideBrackets_ = false;
    buffer_.push_back(static_cast<char>(c()));
    return Done{};
  }

  Result<Done> port() {
    if (isAsciiDigit(c())) {
      buffer_.push_back(static_cast<char>(c()));
      return Done{};
    }
    if (!endsAuthority()) return fail("invalid port");
    if (!buffer_.empty()) {
      unsigned long value = 0;
      for (char digit : buffer_) {
        value = value * 10 + (digit - '0');
        // Checking after each digit keeps value below 655360 whatever the length of the digit run:
        // "65536" fails at its last digit, and "0080" reaches 80.
        if (value > 65535) return fail("port out of range");
      }
      // A non-special scheme has no default, so the nullopt comparison never matches; for http,
      // "h:80" and "h:0080" both leave no port.
      if (defaultPort(url_.scheme_) == value) {
        url_.port_.reset();
      } else {
        url_.port_ = static_cast<std::uint16_t>(value);
      }
      buffer_.clear();
    }
    state_ = State::PathStart;
    --pointer_;
    return Done{};
  }

  Result<Done> file() {
    // Every file URL has a host, empty until a file host is read.
    url_.hasHost_ = true;
    url_.host_.clear();
    if (c() == '/' || c() == '\\') {
      state_ = State::FileSlash;
    } else {
      state_ = State::Path;
      --pointer_;
    }
    return Done{};
  }

  Result<Done> fileSlash() {
    if (c() == '/' || c() == '\\') {
      state_ = State::FileHost;
    } else {
      state_ = State::Path;
      --pointer_;
    }
    return Done{};
  }

  Result<Done> fileHost() {
    int ch = c();
    // File is special, so a backslash ends the host like a slash does.
    if (!(ch == kEof || ch == '/' || ch == '\\' || ch == '?' || ch == '#')) {
      buffer_.push_back(static_cast<char>(ch));
      return Done{};
    }
    --pointer_;
    if (isWindowsDriveLetter(buffer_)) {
      // The drive letter stays in the buffer and becomes the first path segment.
      state_ = State::Path;
      return Done{};
    }
    state_ = State::PathStart;
    if (buffer_.empty()) {
      url_.host_.clear();
      return Done{};
    }
    Result<Done> parsed = setHostFromBuffer();
    if (parsed && url_.host_ == "localhost") url_.host_.clear();
    return parsed;
  }

  Result<Done> pathStart() {
    int ch = c();
    if (special()) {
      state_ = State::Path;
      if (ch != '/' && ch != '\\') --pointer_;
    } else if (ch == '?') {
      url_.query_.emplace();
      state_ = State::Query;
    } else if (ch == '#') {
      url_.fragment_.emplace();
      state_ = State::Fragment;
    } else if (ch != kEof) {
      state_ = State::Path;
      if (ch != '/') --pointer_;
    }
    return Done{};
  }

  void shortenPath() {
    std::vector<std::string>& path = url_.segments_;
    if (url_.scheme_ == "file" && path.size() == 1 && isNormalizedWindowsDriveLetter(path[0])) {
      return;
    }
    if (!path.empty()) path.pop_back();
  }

  Result<Done> path() {
    int ch = c();
    bool slash = ch == '/' || (special() && ch == '\\');
    if (!(ch == kEof || slash || ch == '?' || ch == '#')) {
      // Characters are encoded one at a time, and the dot tests below run on the encoded segment.
      url::percentEncodeInto(buffer_, std::string_view(&input_[pointer_], 1), url::EncodeSet::Path);
      return Done{};
    }
    if (isDoubleDot(buffer_)) {
      shortenPath();
      if (!slash) url_.segments_.emplace_back();
    } else if (isSingleDot(buffer_)) {
      if (!slash) url_.segments_.emplace_back();
    } else {
      if (url_.scheme_ == "file" && url_.segments_.empty() && isWindowsDriveLetter(buffer_)) {
        buffer_[1] = ':';
      }
      url_.segments_.push_back(buffer_);
    }
    buffer_.clear();
    if (ch == '?') {
      url_.query_.emplace();
      state_ = State::Query;
    } else if (ch == '#') {
      url_.fragment_.emplace();
      state_ = State::Fragment;
    }
    return Done{};
  }

  Result<Done> opaquePath() {
    int ch = c();
    if (ch == '?') {
      url_.query_.emplace();
      state_ = State::Query;
    } else if (ch == '#') {
      url_.fragment_.emplace();
      state_ = State::Fragment;
    } else if (ch == ' ' && (remaining().starts_with('?') || remaining().starts_with('#'))) {
      // Encoded so that the space survives a serialization that drops the query or fragment.
      url_.opaque_ += "%20";
    } else if (ch != kEof) {
      url::percentEncodeInto(url_.opaque_, std::string_view(&input_[pointer_], 1),
                             url::EncodeSet::C0Control);
    }
    return Done{};
  }

  Result<Done> query() {
    int ch = c();
    if (ch != '#' && ch != kEof) {
      buffer_.push_back(static_cast<char>(ch));
      return Done{};
    }
    // The query is buffered whole and encoded once at '#' or the end; the optional was engaged on
    // entry, so dereferencing it is valid.
    url::percentEncodeInto(*url_.query_, buffer_,
                           special() ? url::EncodeSet::SpecialQuery : url::EncodeSet::Query);
    buffer_.clear();
    if (ch == '#') {
      url_.fragment_.emplace();
      state_ = State::Fragment;
    }
    return Done{};
  }

  Result<Done> fragment() {
    if (c() != kEof) {
      // A later '#' is ordinary fragment text and is encoded like any other character.
      url::percentEncodeInto(*url_.fragment_, std::string_view(&input_[pointer_], 1),
                             url::EncodeSet::Fragment);
    }
    return Done{};
  }

  std::string input_;
  // Signed because states step it back before the loop advances it; c() reads any out-of-range
  // position as kEof.
  std::ptrdiff_t pointer_ = 0;
  State state_ = State::SchemeStart;
  // Shared by the states; each state that finishes with its contents clears it, and the authority
  // rewind relies on it holding exactly the characters since the last '@'.
  std::string buffer_;
  bool atSignSeen_ = false;
  bool insideBrackets_ = false;
  bool passwordTokenSeen_ = false;
  Url url_;
};

Result<Url> parseUrl(std::string_view input) {
  return UrlParser(input).run();
}

}  // namespace inkharbor
