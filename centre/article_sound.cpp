#include "article_sound.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace inkharbor::centre {
namespace {

bool startsWithAny(std::string_view word, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view p) { return word.substr(0, p.size()) == p; });
}

bool isVowelLetter(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// An acronym read letter by letter: the names of A, E, F, H, I, L, M, N, O, R, S and X begin
// with a vowel sound. Acronyms that may be read as words (NASA, UNESCO) are unsure.
Onset acronymOnset(std::string_view word) {
  bool spelt = word.size() <= 4 && word.size() >= 2 &&
               !isVowelLetter(static_cast<char>(std::tolower(static_cast<unsigned char>(word[1]))));
  if (!spelt) return Onset::Unsure;
  char first = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
  if (first == 'u') return Onset::Consonant;  // "you"
  return std::string_view("aefhilmnorsx").find(first) != std::string_view::npos ? Onset::Vowel
                                                                                : Onset::Consonant;
}

// The sound of a word beginning with "u": "you" in unit, use and usual, a vowel in under,
// unusual and urban.
Onset uOnset(std::string_view w) {
  if (startsWithAny(w, {"uni", "use", "usu", "uti", "ura", "ure", "uri", "uro", "ubiq", "uku",
                        "uga", "ukr", "utop", "una", "unan"})) {
    // "un-" before a vowel is the negative prefix: unable, unaware, uneven, unimportant.
    if (startsWithAny(w, {"unimp", "unint", "uninf", "unid", "unin", "unim", "unacc", "unaff",
                          "unab", "unaw", "unava", "unadv"})) {
      return Onset::Vowel;
    }
    if (startsWithAny(w, {"una"}) && !startsWithAny(w, {"unan"})) return Onset::Unsure;
    return Onset::Consonant;
  }
  if (w.size() >= 3 && !isVowelLetter(w[1]) && !isVowelLetter(w[2])) return Onset::Vowel;
  if (startsWithAny(w, {"un", "up", "us", "ug", "um", "ult", "urg", "urb"})) return Onset::Vowel;
  return Onset::Unsure;
}

}  // namespace

Onset onsetOf(std::string_view word) {
  if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) return Onset::Unsure;
  if (std::all_of(word.begin(), word.end(),
                  [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
    return acronymOnset(word);
  }
  std::string w(word);
  for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (startsWithAny(w, {"hour", "honest", "honour", "honor", "heir"})) return Onset::Vowel;
  if (startsWithAny(w, {"one", "once", "eu", "ewe", "ouija"})) {
    return startsWithAny(w, {"onerous"}) ? Onset::Vowel : Onset::Consonant;
  }
  if (w[0] == 'u') return uOnset(w);
  if (isVowelLetter(w[0])) return Onset::Vowel;
  if (w[0] == 'h' && startsWithAny(w, {"herb"})) return Onset::Unsure;  // "an herb" in America
  return Onset::Consonant;
}

}  // namespace inkharbor::centre
