/*
 * Implements token-level matching of corrections and Spearman's rank correlation. tokens
 * lower-cases words and splits off each punctuation byte. editInContext builds the sequence of the
 * word before, the suggestion and the word after, and agreesWithAny looks for that sequence
 * verbatim in each tokenized reference. spearman ranks both vectors, giving ties their mean rank,
 * and returns Pearson's correlation of the two rank vectors.
 */
#include "measures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace inkharbor::bench {
namespace {

bool isWordChar(unsigned char c) {
  // Bytes of 0x80 and above count as word characters, so multi-byte UTF-8 letters stay inside
  // their word.
  return std::isalnum(c) || c == '\'' || c >= 0x80;
}

std::vector<double> ranks(const std::vector<double>& values) {
  std::vector<size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  // This sort is not stable, but tied values all receive the same mean rank, so their order does
  // not matter.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
  std::vector<double> rank(values.size());
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
    // A tied run at sorted positions i to j gets the mean of the 1-based ranks. For {3, 1, 3}, the
    // value 1 gets rank 1 and both 3s get (1+2)/2+1 = 2.5.
    double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
    for (size_t k = i; k <= j; ++k) rank[order[k]] = mean;
    i = j + 1;
  }
  return rank;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b) {
  double n = static_cast<double>(a.size());
  double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
  double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - meanA) * (b[i] - meanB);
    aa += (a[i] - meanA) * (a[i] - meanA);
    bb += (b[i] - meanB) * (b[i] - meanB);
  }
  // Empty input or a constant vector leaves aa or bb at zero, and the result is then 0 rather than
  // a division by zero.
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace

std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    auto c = static_cast<unsigned char>(text[at]);
    if (std::isspace(c)) {
      ++at;
    } else if (text.substr(at, 3) == "\xE2\x80\x99") {
      out.emplace_back("'");
      at += 3;
    } else if (isWordChar(c)) {
      std::string word;
      while (at < text.size() && isWordChar(static_cast<unsigned char>(text[at]))) {
        if (text.substr(at, 3) == "\xE2\x80\x99") {
          word += '\'';
          at += 3;
          continue;
        }
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at++])));
      }
      out.push_back(std::move(word));
    } else {
      // Any other byte is its own one-character token, so "end." gives "end" and ".".
      out.emplace_back(1, text[at++]);
    }
  }
  return out;
}

std::vector<std::string> editInContext(std::string_view sentence, size_t at, size_t length,
                                       std::string_view suggestion) {
  std::vector<std::string> before = tokens(sentence.substr(0, at));
  std::vector<std::string> after = tokens(sentence.substr(at + length));
  std::vector<std::string> sequence;
  // Only the nearest token on each side is kept, and a side is omitted at the sentence's start or
  // end. For example, "He go home." with quote "go" and suggestion "goes" gives {"he", "goes",
  // "home"}.
  if (!before.empty()) sequence.push_back(before.back());
  for (std::string& token : tokens(suggestion)) sequence.push_back(std::move(token));
  if (!after.empty()) sequence.push_back(after.front());
  return sequence;
}

bool agreesWithAny(const std::vector<std::string>& sequence,
                   const std::vector<std::string>& references) {
  return std::any_of(references.begin(), references.end(), [&](const std::string& reference) {
    std::vector<std::string> words = tokens(reference);
    // std::search matches an empty sequence at the start, so an empty sequence agrees with any
    // non-empty reference list.
    return std::search(words.begin(), words.end(), sequence.begin(), sequence.end()) != words.end();
  });
}

double spearman(const std::vector<double>& a, const std::vector<double>& b) {
  return pearson(ranks(a), ranks(b));
}

}  // namespace inkharbor::bench
