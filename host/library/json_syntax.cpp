#include "library/json_syntax.h"

#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/file_io.h"

namespace inkharbor {
namespace {

bool isWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A byte that ends a run of plain string content: the closing quote, the start of an escape,
// or a control character, which a string may only carry escaped.
bool endsStringRun(char c) {
  return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// Library texts are mostly long strings of document markup, so the check spends its time
// here: sixteen bytes at a time where the processor allows it.
const char* findStringRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  while (end - p >= 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // A byte is at most 0x1F (unsigned) exactly when it equals its minimum with 0x1F.
    __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk);
    __m128i stops = _mm_or_si128(
        control, _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)));
    int mask = _mm_movemask_epi8(stops);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p < end && !endsStringRun(*p)) ++p;
  return p;
}

// Reads one JSON text by the grammar of RFC 8259 and nothing else: every escape "\uXXXX" is
// allowed whatever code unit it names (a lone surrogate included), a number may have any
// number of digits and any exponent, and nesting is limited only by the text's length, held
// on the heap rather than the call stack. The bytes must already be known to be UTF-8.
class JsonGrammar {
 public:
  explicit JsonGrammar(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool matchesWholeText() {
    skipWhitespace();
    while (true) {
      if (!readValueOrOpen()) return false;
      if (opened_) continue;
      // After a complete value: close what ends here, then go on to the next element.
      while (true) {
        skipWhitespace();
        if (open_.empty()) return p_ == end_;
        if (p_ == end_) return false;
        char c = *p_++;
        if (c == ',') {
          skipWhitespace();
          if (open_.back() == Container::Object && !readMemberName()) return false;
          break;
        }
        if (c != (open_.back() == Container::Array ? ']' : '}')) return false;
        open_.pop_back();
      }
    }
  }

 private:
  enum class Container : std::uint8_t { Array, Object };

  // Reads a scalar, an empty container, or the opening of a container with its first member
  // name; `opened_` tells whether a value must follow inside it.
  bool readValueOrOpen() {
    opened_ = false;
    if (p_ == end_) return false;
    char c = *p_;
    if (c != '[' && c != '{') return readScalar();
    ++p_;
    skipWhitespace();
    if (p_ != end_ && *p_ == (c == '[' ? ']' : '}')) {
      ++p_;
      return true;
    }
    open_.push_back(c == '[' ? Container::Array : Container::Object);
    opened_ = true;
    return c == '[' || readMemberName();
  }

  bool readMemberName() {
    if (p_ == end_ || *p_ != '"' || !readString()) return false;
    skipWhitespace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    skipWhitespace();
    return true;
  }

  bool readScalar() {
    switch (*p_) {
      case '"':
        return readString();
      case 't':
        return readWord("true");
      case 'f':
        return readWord("false");
      case 'n':
        return readWord("null");
      default:
        return readNumber();
    }
  }

  bool readWord(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) {
      return false;
    }
    p_ += word.size();
    return true;
  }

  bool readString() {
    ++p_;  // the opening quote
    while (true) {
      p_ = findStringRunEnd(p_, end_);
      if (p_ == end_) return false;
      char c = *p_;
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c != '\\' || !readEscape()) return false;
    }
  }

  bool readEscape() {
    if (end_ - p_ < 2) return false;
    switch (p_[1]) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        p_ += 2;
        return true;
      case 'u':
        if (end_ - p_ < 6) return false;
        for (int i = 2; i < 6; ++i) {
          if (!isHexDigit(p_[i])) return false;
        }
        p_ += 6;
        return true;
      default:
        return false;
    }
  }

  bool readNumber() {
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !isDigit(*p_)) return false;
    // A leading zero stands alone; "01" leaves the "1" to fail as what follows a value.
    if (*p_++ != '0') skipDigits();
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (!readDigits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!readDigits()) return false;
    }
    return true;
  }

  // One or more digits.
  bool readDigits() {
    if (p_ == end_ || !isDigit(*p_)) return false;
    skipDigits();
    return true;
  }

  void skipDigits() {
    while (p_ != end_ && isDigit(*p_)) ++p_;
  }

  void skipWhitespace() {
    while (p_ != end_ && isWhitespace(*p_)) ++p_;
  }

  const char* p_;
  const char* end_;
  std::vector<Container> open_;
  bool opened_ = false;
};

char firstSignificantByte(std::string_view text) {
  for (char c : text) {
    if (!isWhitespace(c)) return c;
  }
  return '\0';
}

}  // namespace

bool isJsonText(std::string_view text) {
  return isValidUtf8(text) && JsonGrammar(text).matchesWholeText();
}

bool isJsonContainerText(std::string_view text) {
  char first = firstSignificantByte(text);
  return (first == '{' || first == '[') && isJsonText(text);
}

}  // namespace inkharbor
