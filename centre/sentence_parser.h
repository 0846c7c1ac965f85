#pragma once
// Whether English grammar can link a sentence from end to end, judged by the link grammar
// parser (Debian's link-grammar with its English dictionary). A sentence the parser cannot link
// is a sign of broken grammar, not proof of one particular error, so the judgement feeds the
// scores only and never becomes a correction.

#include <memory>
#include <mutex>
#include <string>

namespace inkharbor::centre {

class SentenceParser {
 public:
  // `dictionary` is a language name ("en") or the folder of a link-grammar dictionary. The
  // dictionary is loaded here, once, since loading it costs a quarter of a second.
  explicit SentenceParser(const std::string& dictionary);
  ~SentenceParser();
  SentenceParser(const SentenceParser&) = delete;
  SentenceParser& operator=(const SentenceParser&) = delete;

  // Whether the dictionary was found and loaded.
  bool ready() const { return handles_ != nullptr; }

  // The fewest words the parser must leave out of the sentence to link the rest: 0 when it
  // links fully, 1 when it links without one word, 2 when it needs more left out. The search
  // is held to short links and cheap word uses so that a sentence costs a few milliseconds; a
  // sentence that links only with a rarer reading counts as not linking. Must be ready().
  int wordsLeftOut(const std::string& sentence);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  std::mutex mutex_;
};

}  // namespace inkharbor::centre
