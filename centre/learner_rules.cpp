#include "learner_rules.h"

#include <map>
#include <set>
#include <string>

namespace inkharbor::centre {
namespace {

const std::set<std::string>& comparatives() {
  static const std::set<std::string> words{
      "easier",  "better",   "bigger",  "faster",  "harder",    "cheaper", "happier", "larger",
      "smaller", "stronger", "worse",   "higher",  "lower",     "longer",  "shorter", "older",
      "younger", "simpler",  "safer",   "greater", "healthier", "richer",  "busier",  "quicker",
      "wider",   "heavier",  "lighter", "cleaner", "clearer",   "warmer",  "colder",  "closer"};
  return words;
}

const std::map<std::string, std::string>& uncountables() {
  static const std::map<std::string, std::string> words{
      {"informations", "information"}, {"advices", "advice"},       {"knowledges", "knowledge"},
      {"homeworks", "homework"},       {"equipments", "equipment"}, {"furnitures", "furniture"},
      {"evidences", "evidence"},       {"luggages", "luggage"},     {"vocabularies", "vocabulary"}};
  return words;
}

// Words after which "its" almost always stands for "it is".
const std::set<std::string>& afterItIs() {
  static const std::set<std::string> words{
      "a",    "an",   "the",   "not",      "very",      "important", "been",    "true",
      "easy", "hard", "clear", "possible", "necessary", "difficult", "obvious", "also"};
  return words;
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

  std::string lowerAt(size_t i) const { return i < words_.size() ? words_[i].lower : ""; }

  void add(Span span, const char* type, const char* severity, std::string suggestion,
           Message explanation, std::vector<std::string> args = {}) {
    issues_.push_back({span, type, severity, std::move(suggestion), explanation, std::move(args)});
  }

  Span pair(size_t i) const { return {words_[i].span.begin, words_[i + 1].span.end}; }

  void checkWord(size_t i) {
    const std::string& word = words_[i].lower;
    if ((word == "more" || word == "most") && adjacent(i) && comparatives().count(lowerAt(i + 1))) {
      add(pair(i), "grammar", "major", words_[i + 1].text, Message::DoubleComparative,
          {words_[i + 1].text});
    }
    if (word == "then" && i > 0 && adjacent(i) &&
        (comparatives().count(lowerAt(i - 1)) || lowerAt(i - 2) == "more" ||
         lowerAt(i - 2) == "less" || lowerAt(i - 1) == "rather" || lowerAt(i - 1) == "other")) {
      add(pair(i), "grammar", "major",
          (words_[i].text[0] == 'T' ? "Than " : "than ") + words_[i + 1].text, Message::ThenThan);
    }
    if (word == "lifes") {
      bool plural = i + 1 >= words_.size() || lowerAt(i + 1) == "are" || lowerAt(i + 1) == "and";
      add(words_[i].span, "spelling", "major", plural ? "lives" : "life's", Message::Lifes);
    }
    if (word == "its" && adjacent(i) && afterItIs().count(lowerAt(i + 1))) {
      add(words_[i].span, "grammar", "major", words_[i].text[0] == 'I' ? "It's" : "it's",
          Message::ItsItIs);
    }
    if ((word == "it's" || word == "it\xE2\x80\x99s") && lowerAt(i + 1) == "own") {
      add(words_[i].span, "grammar", "major", words_[i].text[0] == 'I' ? "Its" : "its",
          Message::ItIsIts);
    }
    if (adjacent(i) && word == lowerAt(i + 1) && word != "had" && word != "that" &&
        std::isalpha(static_cast<unsigned char>(word[0]))) {
      add(pair(i), "style", "minor", words_[i].text, Message::DoubledWord, {words_[i].text});
    }
    checkArticle(i);
    if (auto found = uncountables().find(word); found != uncountables().end()) {
      add(words_[i].span, "grammar", "minor", found->second, Message::Uncountable, {found->second});
    }
    if ((word == "could" || word == "should" || word == "would" || word == "must") && adjacent(i) &&
        lowerAt(i + 1) == "of") {
      add(pair(i), "grammar", "major", words_[i].text + " have", Message::ModalOf);
    }
    if (word == "in" && lowerAt(i + 1) == "the" && lowerAt(i + 2) == "other" &&
        lowerAt(i + 3) == "hand") {
      add({words_[i].span.begin, words_[i + 3].span.end}, "vocabulary", "minor",
          (words_[i].text[0] == 'I' ? "On" : "on") + std::string(" the other hand"),
          Message::OtherHand);
    }
    if (words_[i].text == "i") add(words_[i].span, "spelling", "minor", "I", Message::LowercaseI);
  }

  // "a" before a vowel letter and "an" before a consonant letter, leaving out the words whose
  // sound does not follow their first letter (an hour, a university).
  void checkArticle(size_t i) {
    const std::string& word = words_[i].lower;
    if ((word != "a" && word != "an") || !adjacent(i)) return;
    const std::string& next = words_[i + 1].lower;
    static const std::set<std::string> exceptions{
        "hour", "honest", "honour",   "honor", "heir", "university", "unique",
        "user", "useful", "european", "one",   "once", "usual",      "union"};
    if (next.empty() || exceptions.count(next) ||
        !std::isalpha(static_cast<unsigned char>(next[0]))) {
      return;
    }
    bool vowel = std::string("aeiou").find(next[0]) != std::string::npos;
    bool capital = words_[i].text[0] == 'A';
    if (word == "a" && vowel) {
      add(words_[i].span, "grammar", "minor", capital ? "An" : "an", Message::ArticleAn);
    } else if (word == "an" && !vowel) {
      add(words_[i].span, "grammar", "minor", capital ? "A" : "a", Message::ArticleA);
    }
  }

  // Where a sentence joins two clauses with one of `joints`, the joint nearest its middle.
  static size_t bestJoint(std::string_view text, std::initializer_list<std::string_view> joints) {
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

  // A run-on sentence is split at the comma or "and"/"but"/"so" nearest its middle.
  void checkRunOn(const Sentence& sentence) {
    if (sentence.wordCount <= kRunOnWords) return;
    std::string_view text = a_.passage(sentence.span);
    size_t best = bestJoint(text, {", and ", ", but ", ", so "});
    if (best == std::string_view::npos) best = bestJoint(text, {", ", " and "});
    std::string suggestion(text);
    if (best != std::string_view::npos) {
      size_t restStart = text.find_first_not_of(", ", best);
      size_t wordEnd = text.find(' ', restStart);
      std::string_view joint = text.substr(restStart, wordEnd - restStart);
      if (joint == "and" || joint == "but" || joint == "so") restStart = wordEnd + 1;
      std::string rest(text.substr(restStart));
      if (!rest.empty() && rest[0] >= 'a' && rest[0] <= 'z')
        rest[0] = static_cast<char>(rest[0] - 32);
      suggestion = std::string(text.substr(0, best)) + ". " + rest;
    }
    add(sentence.span, "punctuation", "minor", suggestion, Message::RunOn,
        {std::to_string(sentence.wordCount)});
  }

  const Analysis& a_;
  const std::vector<Word>& words_;
  std::vector<Issue> issues_;
};

}  // namespace

std::vector<Issue> findLearnerErrors(const Analysis& analysis) {
  return RuleScan(analysis).run();
}

}  // namespace inkharbor::centre
