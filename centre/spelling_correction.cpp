#include "spelling_correction.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace inkharbor::centre {
namespace {

// The costliest single edit still proposed, and how much dearer the next candidate must be.
constexpr double kMostCost = 1.0;
constexpr double kClearMargin = 0.3;
// Words this short have too many neighbours in the dictionary to guess between them.
constexpr size_t kShortestGuessed = 4;
// What a rare word adds to the cost of the edit that reaches it.
constexpr double kRareCost = 0.5;
// Learners seldom get the first letter of a word wrong; an edit there costs this much more.
constexpr double kFirstLetterCost = 0.5;

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Letters next to each other on a QWERTY keyboard, the commonest slip of a typist.
bool adjacentKeys(char a, char b) {
  static const std::array<const char*, 3> rows{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  auto place = [](char c, int& row, int& column) {
    for (int r = 0; r < 3; ++r) {
      const char* at =
          std::char_traits<char>::find(rows[r], std::char_traits<char>::length(rows[r]), c);
      if (at) {
        row = r;
        column = static_cast<int>(at - rows[r]);
        return true;
      }
    }
    return false;
  };
  int ra = 0, ca = 0, rb = 0, cb = 0;
  if (!place(a, ra, ca) || !place(b, rb, cb)) return false;
  return std::abs(ra - rb) <= 1 && std::abs(ca - cb + (ra - rb)) <= 1;
}

// Pairs of letters that stand for the same sound often enough to be confused.
bool soundAlike(char a, char b) {
  static const std::array<std::pair<char, char>, 6> pairs{
      {{'c', 'k'}, {'c', 's'}, {'s', 'z'}, {'i', 'y'}, {'f', 'v'}, {'g', 'j'}}};
  return std::any_of(pairs.begin(), pairs.end(), [&](auto p) {
    return (p.first == a && p.second == b) || (p.first == b && p.second == a);
  });
}

double substitutionCost(char wrong, char right) {
  if (isVowel(wrong) && isVowel(right)) return 0.6;
  if (soundAlike(wrong, right)) return 0.6;
  if (adjacentKeys(wrong, right)) return 0.7;
  return 1.0;
}

// The learner left out `letter` between `before` and `after` (either may be '\0').
double insertionCost(char before, char letter, char after) {
  if (letter == '\'') return after == 't' && before == 'n' ? 0.2 : 1.5;
  if (letter == before || letter == after) return 0.4;  // a double letter written single
  if (letter == 'h' && (before == 'c' || before == 'g' || before == 'r' || before == 'w' ||
                        before == 't' || before == 's' || before == 'p')) {
    return 0.5;  // a silent or digraph h
  }
  if (letter == 'c' && (before == 's' || after == 'k')) return 0.5;  // sc, ck
  if (letter == 'u' && (before == 'q' || before == 'g')) return 0.5;
  if (isVowel(letter)) return 0.7;  // an unstressed vowel left out
  return 0.9;
}

// The learner wrote `letter` between `before` and `after` where it does not belong.
double deletionCost(char before, char letter, char after) {
  if (letter == before || letter == after) return 0.4;  // a single letter written double
  if (isVowel(letter)) return 0.7;
  return 0.9;
}

class Candidates {
 public:
  Candidates(std::string_view word, const KnowsWord& knows, const KnowsWord& isCommon)
      : word_(word), knows_(knows), isCommon_(isCommon) {}

  std::optional<std::string> clearest() {
    collect();
    if (costs_.empty()) return std::nullopt;
    std::vector<std::pair<double, std::string>> ranked;
    for (const auto& [candidate, cost] : costs_) ranked.emplace_back(cost, candidate);
    std::sort(ranked.begin(), ranked.end());
    if (ranked[0].first > kMostCost) return std::nullopt;
    if (ranked.size() > 1 && ranked[1].first - ranked[0].first < kClearMargin - 1e-9) {
      return std::nullopt;
    }
    return ranked[0].second;
  }

 private:
  char at(size_t i) const { return i < word_.size() ? word_[i] : '\0'; }

  void offer(std::string candidate, double cost) {
    if (auto found = costs_.find(candidate); found != costs_.end()) {
      found->second = std::min(found->second, cost + (isCommon_(candidate) ? 0.0 : kRareCost));
    } else if (!unknown_.count(candidate)) {
      if (knows_(candidate))
        costs_.emplace(candidate, cost + (isCommon_(candidate) ? 0.0 : kRareCost));
      else
        unknown_.insert(std::move(candidate));
    }
  }

  void collect() {
    const std::string& w = word_;
    for (size_t i = 0; i < w.size(); ++i) {
      double first = i == 0 ? kFirstLetterCost : 0.0;
      offer(w.substr(0, i) + w.substr(i + 1),
            first + deletionCost(i ? w[i - 1] : '\0', w[i], at(i + 1)));
      if (i + 1 < w.size() && w[i] != w[i + 1]) {
        std::string swapped = w;
        std::swap(swapped[i], swapped[i + 1]);
        offer(swapped, first + 0.5);
      }
      for (char c = 'a'; c <= 'z'; ++c) {
        if (c == w[i]) continue;
        std::string changed = w;
        changed[i] = c;
        offer(changed, first + substitutionCost(w[i], c));
      }
    }
    for (size_t i = 0; i <= w.size(); ++i) {
      char before = i ? w[i - 1] : '\0', after = at(i);
      double first = i == 0 ? kFirstLetterCost : 0.0;
      for (char c = 'a'; c <= 'z'; ++c) {
        offer(w.substr(0, i) + c + w.substr(i), first + insertionCost(before, c, after));
      }
      if (i > 0 && i < w.size())
        offer(w.substr(0, i) + '\'' + w.substr(i), insertionCost(before, '\'', after));
    }
  }

  std::string word_;
  const KnowsWord& knows_;
  const KnowsWord& isCommon_;
  std::map<std::string, double> costs_;
  std::set<std::string> unknown_;
};

}  // namespace

std::optional<std::string> clearCorrection(std::string_view misspelling, const KnowsWord& knows,
                                           const KnowsWord& isCommon) {
  if (misspelling.size() < kShortestGuessed) return std::nullopt;
  return Candidates(misspelling, knows, isCommon).clearest();
}

}  // namespace inkharbor::centre
