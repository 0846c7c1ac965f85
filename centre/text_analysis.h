#pragma once
// The text as the assessment reads it: words with their places, sentences and paragraphs.
// Places are byte offsets into the original text, so every quote taken from them is an exact
// passage of what the writer sent.

#include <string>
#include <string_view>
#include <vector>

namespace inkharbor::centre {

struct Span {
  size_t begin = 0;
  size_t end = 0;
};

struct Word {
  Span span;
  std::string text;   // as written
  std::string lower;  // ASCII letters lower-cased, a curly apostrophe made straight
};

struct Sentence {
  Span span;
  size_t firstWord = 0;  // index into Analysis::words
  size_t wordCount = 0;
};

struct Analysis {
  std::string_view text;
  std::vector<Word> words;
  std::vector<Sentence> sentences;
  size_t paragraphs = 0;
  // White-space-separated words, the count the writer's side uses.
  size_t wordCount = 0;

  std::string_view passage(Span span) const {
    return text.substr(span.begin, span.end - span.begin);
  }
};

Analysis analyse(std::string_view text);

}  // namespace inkharbor::centre
