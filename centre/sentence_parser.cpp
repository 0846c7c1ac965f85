#include "sentence_parser.h"

#include <link-grammar/link-includes.h>

#include <cassert>

namespace inkharbor::centre {
namespace {

// Connectors may join words at most this far apart, apart from the few kinds the dictionary
// marks as unlimited. Learner sentences that link at all mostly link within it, and the search
// costs a fraction of the default's.
constexpr int kShortLength = 4;
// Word uses the dictionary rates as rarer than this are not tried: the common readings of the
// words decide whether a sentence links.
constexpr double kDisjunctCost = 1.0;

// Beyond one word left out the search grows dear; every sentence that needs more counts alike.
constexpr int kMostLeftOut = 2;

// The parser reports what it cannot read through this handler; the centre reports its own
// failure to load the dictionary, and a sentence that cannot be read simply does not link.
void ignoreParserMessages(lg_errinfo*, void*) {}

}  // namespace

struct SentenceParser::Handles {
  Dictionary dictionary = nullptr;
  Parse_Options options = nullptr;

  ~Handles() {
    if (options) parse_options_delete(options);
    if (dictionary) dictionary_delete(dictionary);
  }
};

SentenceParser::SentenceParser(const std::string& dictionary) {
  lg_error_set_handler(ignoreParserMessages, nullptr);
  auto handles = std::make_unique<Handles>();
  handles->dictionary = dictionary_create_lang(dictionary.c_str());
  if (!handles->dictionary) return;
  Parse_Options options = parse_options_create();
  parse_options_set_verbosity(options, 0);
  parse_options_set_linkage_limit(options, 0);
  parse_options_set_spell_guess(options, 0);
  parse_options_set_disjunct_cost(options, kDisjunctCost);
  parse_options_set_short_length(options, kShortLength);
  parse_options_set_islands_ok(options, false);
  parse_options_set_max_parse_time(options, 1);
  handles->options = options;
  handles_ = std::move(handles);
}

SentenceParser::~SentenceParser() = default;

int SentenceParser::wordsLeftOut(const std::string& sentence) {
  assert(ready());
  std::lock_guard lock(mutex_);
  ::Sentence parsed = sentence_create(sentence.c_str(), handles_->dictionary);
  if (!parsed) return kMostLeftOut;
  // Counting linkages is the whole search; with a linkage limit of nought none is built or
  // checked afterwards, so a count above zero is the answer. A second search, with one word
  // allowed to stay unlinked, runs only for a sentence that does not link fully.
  int leftOut = 0;
  for (; leftOut < kMostLeftOut; ++leftOut) {
    parse_options_set_min_null_count(handles_->options, leftOut);
    parse_options_set_max_null_count(handles_->options, leftOut);
    if (sentence_parse(parsed, handles_->options) >= 0 && sentence_num_linkages_found(parsed) > 0) {
      break;
    }
  }
  sentence_delete(parsed);
  return leftOut;
}

}  // namespace inkharbor::centre
