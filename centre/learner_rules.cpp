#include "learner_rules.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "article_sound.h"
#include "word_classes.h"

namespace inkharbor::centre {
namespace {

// The replacement written with the capital of the passage it replaces.
std::string matchCase(const std::string& written, std::string replacement) {
  if (!written.empty() && !replacement.empty() && written[0] >= 'A' && written[0] <= 'Z' &&
      replacement[0] >= 'a' && replacement[0] <= 'z') {
    replacement[0] = static_cast<char>(replacement[0] - 'a' + 'A');
  }
  return replacement;
}

class RuleScan {
 public:
  explicit RuleScan(const Analysis& analysis) : a_(analysis), words_(analysis.words) {}

  std::vector<Issue> run() {
    for (size_t i = 0; i < words_.size(); ++i) checkWord(i);
    for (const Sentence& sentence : a_.sentences) checkRunOn(sentence);
    return std::move(issues_);
  }

 private:
  // Two words are neighbours when only spaces stand between them.
  bool adjacent(size_t i) const {
    if (i + 1 >= words_.size()) return false;
    std::string_view gap =
        a_.text.substr(words_[i].span.end, words_[i + 1].span.begin - words_[i].span.end);
    return !gap.empty() && gap.find_first_not_of(' ') == std::string_view::npos;
  }

  // Words i to last follow one another with only spaces between them.
  bool run(size_t i, size_t last) const {
    if (last >= words_.size()) return false;
    for (size_t k = i; k < last; ++k) {
      if (!adjacent(k)) return false;
    }
    return true;
  }

  std::string lowerAt(size_t i) const { return i < words_.size() ? words_[i].lower : ""; }
  const std::string& textAt(size_t i) const { return words_[i].text; }

  // The word before i in the same clause, or "" when i begins a sentence or follows a mark.
  std::string previousInClause(size_t i) const {
    if (i == 0 || !adjacent(i - 1)) return "";
    return words_[i - 1].lower;
  }

  void add(size_t first, size_t last, const char* type, const char* severity,
           std::string suggestion, Message explanation, std::vector<std::string> args = {}) {
    issues_.push_back({{words_[first].span.begin, words_[last].span.end},
                       type,
                       severity,
                       std::move(suggestion),
                       explanation,
                       std::move(args)});
  }

  void checkWord(size_t i) {
    checkComparative(i);
    checkThen(i);
    checkItsAndItIs(i);
    checkDoubled(i);
    checkArticle(i);
    checkUncountable(i);
    checkModalOf(i);
    checkOtherHand(i);
    checkBeAgree(i);
    checkPluralSubject(i);
    checkThirdPerson(i);
    checkVerbAfterAuxiliary(i);
    checkThereIs(i);
    checkPreposition(i);
    checkMostOf(i);
    const std::string& word = words_[i].lower;
    if (word == "lifes") {
      bool plural = i + 1 >= words_.size() || lowerAt(i + 1) == "are" || lowerAt(i + 1) == "and";
      add(i, i, "spelling", "major", plural ? "lives" : "life's", Message::Lifes);
    }
    if (textAt(i) == "i") add(i, i, "spelling", "minor", "I", Message::LowercaseI);
  }

  void checkComparative(size_t i) {
    const std::string& word = words_[i].lower;
    if ((word == "more" || word == "most") && adjacent(i) && isComparative(lowerAt(i + 1))) {
      add(i, i + 1, "grammar", "major", textAt(i + 1), Message::DoubleComparative, {textAt(i + 1)});
    }
  }

  void checkThen(size_t i) {
    if (words_[i].lower != "then" || i == 0 || !adjacent(i) || !adjacent(i - 1)) return;
    if (isComparative(lowerAt(i - 1)) || lowerAt(i - 1) == "rather" ||
        (i >= 2 && adjacent(i - 2) && (lowerAt(i - 2) == "more" || lowerAt(i - 2) == "less"))) {
      add(i, i + 1, "grammar", "major", matchCase(textAt(i), "than") + " " + textAt(i + 1),
          Message::ThenThan);
    }
  }

  // "its" is "it is" before "a", "not" or "been", and before an adjective that ends its clause
  // or is followed by "to" or "that" ("its important to"), never before a noun ("its
  // important monuments").
  void checkItsAndItIs(size_t i) {
    const std::string& word = words_[i].lower;
    if (word == "its" && adjacent(i)) {
      const std::string next = lowerAt(i + 1);
      bool plain = next == "a" || next == "an" || next == "not" || next == "been" ||
                   next == "because" || next == "very" || next == "so" || next == "too";
      bool adjective =
          isPredicateAdjective(next) && (!adjacent(i + 1) || lowerAt(i + 2) == "to" ||
                                         lowerAt(i + 2) == "that" || lowerAt(i + 2) == "for");
      if (plain || adjective) {
        add(i, i + 1, "grammar", "major", matchCase(textAt(i), "it's") + " " + textAt(i + 1),
            Message::ItsItIs);
      }
    }
    if (word == "it's" && adjacent(i) && lowerAt(i + 1) == "own") {
      add(i, i + 1, "grammar", "major", matchCase(textAt(i), "its") + " own", Message::ItIsIts);
    }
  }

  // A function word written twice; doubled content words, pronouns ("fire you you will") and
  // intensifiers ("very very") are often meant.
  void checkDoubled(size_t i) {
    if (adjacent(i) && words_[i].lower == lowerAt(i + 1) && isRepeatableSlip(words_[i].lower)) {
      add(i, i + 1, "style", "minor", textAt(i), Message::DoubledWord, {textAt(i)});
    }
  }

  // "a" before a vowel sound and "an" before a consonant sound, quoted with the word after.
  void checkArticle(size_t i) {
    const std::string& word = words_[i].lower;
    if ((word != "a" && word != "an") || !adjacent(i)) return;
    // "a" before a preposition is a slip of another kind, and "an information" is corrected by
    // dropping the article (checkUncountable).
    const std::string& next = lowerAt(i + 1);
    if (isFunctionWord(next) || (isUncountable(next) && next != "help")) return;
    Onset onset = onsetOf(textAt(i + 1));
    std::string rest = " " + textAt(i + 1);
    if (word == "a" && onset == Onset::Vowel) {
      add(i, i + 1, "grammar", "minor", matchCase(textAt(i), "an") + rest, Message::ArticleAn);
    } else if (word == "an" && onset == Onset::Consonant) {
      add(i, i + 1, "grammar", "minor", matchCase(textAt(i), "a") + rest, Message::ArticleA);
    }
  }

  // "informations", and "a help" or "an advice" where the noun cannot be counted.
  void checkUncountable(size_t i) {
    const std::string& word = words_[i].lower;
    if (auto singular = uncountablePlural(word)) {
      add(i, i, "grammar", "minor", matchCase(textAt(i), *singular), Message::Uncountable,
          {*singular});
      return;
    }
    if ((word == "a" || word == "an") && adjacent(i) && isUncountable(lowerAt(i + 1))) {
      // "a help" is wrong after "need" or "ask for"; "a great help" is fine and not matched.
      bool helpNeeded = lowerAt(i + 1) != "help" || (i > 0 && isNeedVerb(lowerAt(i - 1)));
      if (helpNeeded) {
        add(i, i + 1, "grammar", "minor", matchCase(textAt(i), textAt(i + 1)), Message::Uncountable,
            {lowerAt(i + 1)});
      }
    }
  }

  void checkModalOf(size_t i) {
    const std::string& word = words_[i].lower;
    if ((word == "could" || word == "should" || word == "would" || word == "must") && adjacent(i) &&
        lowerAt(i + 1) == "of") {
      add(i, i + 1, "grammar", "major", textAt(i) + " have", Message::ModalOf);
    }
  }

  void checkOtherHand(size_t i) {
    if (words_[i].lower == "in" && lowerAt(i + 1) == "the" && lowerAt(i + 2) == "other" &&
        lowerAt(i + 3) == "hand" && run(i, i + 3)) {
      add(i, i + 3, "vocabulary", "minor", matchCase(textAt(i), "on") + " the other hand",
          Message::OtherHand);
    }
  }

  // "I am agree": agree is a verb, not an adjective.
  void checkBeAgree(size_t i) {
    const std::string& next = lowerAt(i + 1);
    if ((next != "agree" && next != "disagree") || !adjacent(i)) return;
    const std::string& be = words_[i].lower;
    std::string verb = textAt(i + 1);
    if (be == "am" || be == "are") {
      add(i, i + 1, "grammar", "major", verb, Message::BeAgree, {verb});
    } else if (be == "is") {
      add(i, i + 1, "grammar", "major", verb + "s", Message::BeAgree, {verb});
    } else if (be == "i'm") {
      add(i, i + 1, "grammar", "major", "I " + verb, Message::BeAgree, {verb});
    }
  }

  // "people is": nouns that are always plural take a plural verb.
  void checkPluralSubject(size_t i) {
    if (!isAlwaysPlural(words_[i].lower) || !adjacent(i)) return;
    if (i > 0 && (lowerAt(i - 1) == "a" || lowerAt(i - 1) == "one")) return;
    if (auto plural = pluralVerb(lowerAt(i + 1))) {
      add(i, i + 1, "grammar", "major", textAt(i) + " " + *plural, Message::Agreement, {textAt(i)});
    }
  }

  // "he have", "she go", and "if the government give": a singular subject at the start of a
  // clause with the bare form of a verb.
  void checkThirdPerson(size_t i) {
    const std::string& word = words_[i].lower;
    size_t verb = 0;
    if ((word == "he" || word == "she") && adjacent(i)) {
      if (isAuxiliaryOrCausative(previousInClause(i))) return;
      verb = i + 1;
    } else if (isSubjectDeterminer(word) && run(i, i + 2) && startsClause(i) &&
               isSingularNounGuess(lowerAt(i + 1))) {
      verb = i + 2;
    } else {
      return;
    }
    auto third = thirdPersonOf(lowerAt(verb));
    if (!third) return;
    // "he go to" or "the government give money": a verb followed by more of its clause.
    if (verb + 1 >= words_.size() || !adjacent(verb)) return;
    add(i, verb, "grammar", "major",
        std::string(
            a_.text.substr(words_[i].span.begin, words_[verb].span.begin - words_[i].span.begin)) +
            matchCase(textAt(verb), *third),
        Message::Agreement, {textAt(verb - 1)});
  }

  bool startsClause(size_t i) const {
    if (i == 0) return true;
    if (!adjacent(i - 1)) return true;  // after a comma or a full stop
    return isClauseOpener(lowerAt(i - 1));
  }

  // After "can", "didn't" or "does not" comes the bare verb: "can goes", "didn't went".
  void checkVerbAfterAuxiliary(size_t i) {
    const std::string& word = words_[i].lower;
    size_t verb = 0;
    if (isModal(word) && i > 0 && isSubjectPronoun(lowerAt(i - 1)) && adjacent(i - 1)) {
      verb = i + 1;
    } else if ((word == "didn't" || word == "doesn't" || word == "don't")) {
      verb = i + 1;
    } else if ((word == "did" || word == "does" || word == "do") && lowerAt(i + 1) == "not") {
      verb = i + 2;
    } else {
      return;
    }
    if (!run(i, verb)) return;
    if (lowerAt(verb) == "not" && isModal(word)) return;  // "can not" is left to style
    auto bare = bareFormOf(lowerAt(verb));
    if (!bare) return;
    add(verb, verb, "grammar", "major", matchCase(textAt(verb), *bare), Message::BareVerb,
        {textAt(i), *bare});
  }

  // "there is many": a plural quantity after a singular verb.
  void checkThereIs(size_t i) {
    if (words_[i].lower != "there" || !run(i, i + 2)) return;
    const std::string& be = lowerAt(i + 1);
    if ((be != "is" && be != "was") || !isPluralQuantifier(lowerAt(i + 2))) return;
    add(i, i + 2, "grammar", "major", textAt(i) + (be == "is" ? " are " : " were ") + textAt(i + 2),
        Message::Agreement, {textAt(i)});
  }

  // "depend from", "discuss about": the preposition a word takes.
  void checkPreposition(size_t i) {
    if (!adjacent(i)) return;
    auto fix = prepositionFix(words_[i].lower, lowerAt(i + 1));
    if (!fix) return;
    std::string suggestion = textAt(i) + (fix->empty() ? "" : " " + *fix);
    add(i, i + 1, "grammar", "major", suggestion,
        fix->empty() ? Message::NoPreposition : Message::Preposition,
        {textAt(i), *fix, textAt(i + 1)});
  }

  // "most of students": "of" is followed by a determiner or a pronoun, or not used at all.
  void checkMostOf(size_t i) {
    if (!isQuantityWord(words_[i].lower) || lowerAt(i + 1) != "of" || !run(i, i + 2)) return;
    if (!isBarePluralNoun(lowerAt(i + 2))) return;
    add(i, i + 2, "grammar", "major", textAt(i) + " " + textAt(i + 2), Message::MostOf,
        {textAt(i)});
  }

  // Sentences this long are marked; how to split them is left to the writer.
  void checkRunOn(const Sentence& sentence) {
    if (sentence.wordCount <= kRunOnWords) return;
    issues_.push_back({sentence.span,
                       "punctuation",
                       "minor",
                       "",
                       Message::RunOn,
                       {std::to_string(sentence.wordCount)}});
  }

  const Analysis& a_;
  const std::vector<Word>& words_;
  std::vector<Issue> issues_;
};

// Where a sentence joins two clauses with one of `joints`, the joint nearest its middle.
size_t bestJoint(std::string_view text, std::initializer_list<std::string_view> joints) {
  size_t middle = text.size() / 2, best = std::string_view::npos;
  auto distance = [middle](size_t at) { return at > middle ? at - middle : middle - at; };
  for (std::string_view joint : joints) {
    for (size_t at = text.find(joint); at != std::string_view::npos;
         at = text.find(joint, at + 1)) {
      if (best == std::string_view::npos || distance(at) < distance(best)) best = at;
    }
  }
  return best;
}

}  // namespace

std::vector<Issue> findLearnerErrors(const Analysis& analysis) {
  return RuleScan(analysis).run();
}

std::optional<std::string> splitRunOn(std::string_view text) {
  size_t best = bestJoint(text, {", and ", ", but ", ", so "});
  if (best == std::string_view::npos) return std::nullopt;
  size_t restStart = text.find_first_not_of(", ", best);
  size_t wordEnd = text.find(' ', restStart);
  std::string rest(text.substr(wordEnd + 1));
  if (rest.empty()) return std::nullopt;
  if (rest[0] >= 'a' && rest[0] <= 'z') rest[0] = static_cast<char>(rest[0] - 'a' + 'A');
  return std::string(text.substr(0, best)) + ". " + rest;
}

}  // namespace inkharbor::centre
