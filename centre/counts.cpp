/*
 * Writes a number followed by its noun in English, Russian or Uzbek. nounsOf supplies the noun's
 * forms, pluralCategory picks one by the language's plural rule, and counted joins number and
 * form. Uzbek skips the category and always uses its single form.
 */
#include "counts.h"

#include <map>

namespace inkharbor::centre {
namespace {

struct Forms {
  const char* one;
  const char* few;  // Russian only
  const char* many;
  const char* other;
};

struct Nouns {
  Forms en;
  Forms ru;
  const char* uz;
};

const Nouns& nounsOf(Counted noun) {
  static const std::map<Counted, Nouns> nouns{
      {Counted::Words, {{"word", "", "", "words"}, {"слово", "слова", "слов", "слова"}, "ta so‘z"}},
      {Counted::WordsAtLeast,
       {{"word", "", "", "words"}, {"слова", "слов", "слов", "слова"}, "ta so‘z"}},
      {Counted::Corrections,
       {{"correction", "", "", "corrections"},
        {"исправление", "исправления", "исправлений", "исправления"},
        "ta tuzatish"}},
      {Counted::Paragraphs,
       {{"paragraph", "", "", "paragraphs"},
        {"абзац", "абзаца", "абзацев", "абзаца"},
        "ta xatboshi"}},
      {Counted::SpellingMistakes,
       {{"spelling mistake", "", "", "spelling mistakes"},
        {"орфографическая ошибка", "орфографические ошибки", "орфографических ошибок",
         "орфографической ошибки"},
        "ta imlo xatosi"}},
      {Counted::GrammarErrors,
       {{"grammar error", "", "", "grammar errors"},
        {"грамматическая ошибка", "грамматические ошибки", "грамматических ошибок",
         "грамматической ошибки"},
        "ta grammatik xato"}},
  };
  // The map is built once on first use; at() throws for a Counted without an entry, and each of
  // the six enum values has one.
  return nouns.at(noun);
}

}  // namespace

std::string pluralCategory(Language language, size_t n) {
  switch (language) {
    case Language::En:
      // English yields only one and other, so its empty few and many forms are never chosen; 0 is
      // other.
      return n == 1 ? "one" : "other";
    case Language::Ru: {
      // Russian goes by the last digit and the last two digits: 21 is one, 11 many, 22 few, 12 to
      // 14 many, and 25 many.
      size_t last = n % 10, lastTwo = n % 100;
      if (last == 1 && lastTwo != 11) return "one";
      if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "few";
      return "many";
    }
    case Language::Uz:
      break;
  }
  return "other";
}

std::string counted(Language language, Counted noun, size_t n) {
  const Nouns& nouns = nounsOf(noun);
  std::string number = std::to_string(n);
  // Uzbek is written as the number and its fixed phrase, so 5 becomes "5 ta so‘z".
  if (language == Language::Uz) return number + " " + nouns.uz;
  const Forms& forms = language == Language::Ru ? nouns.ru : nouns.en;
  std::string category = pluralCategory(language, n);
  const char* form = category == "one"    ? forms.one
                     : category == "few"  ? forms.few
                     : category == "many" ? forms.many
                                          : forms.other;
  return number + " " + form;
}

}  // namespace inkharbor::centre
