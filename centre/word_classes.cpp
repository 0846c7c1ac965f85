/*
 * Word lists and verb forms that the learner rules query by lower-case word. Fixed sets answer
 * yes-or-no questions, maps turn one form into another, and prepositionFix pairs a word with the
 * preposition after it. Every table is a function-local const static, built on first call.
 * thirdPersonForms is the verb list behind both thirdPersonOf and bareFormOf, so a verb missing
 * from it gets no third-person form and, unless its past is in irregularPasts, no bare form
 * either.
 */
#include "word_classes.h"

#include <map>
#include <set>
#include <vector>

namespace inkharbor::centre {
namespace {

using Words = std::set<std::string>;

// Membership test used by every yes-or-no list below.
bool in(const Words& words, const std::string& word) {
  return words.count(word) > 0;
}

// Common verbs with their third-person form; verbs whose past is their bare form (put, cut,
// read) are left out, since "he put" is right.
const std::map<std::string, std::string>& thirdPersonForms() {
  // Built once by a lambda. Verbs whose -s form changes spelling are listed whole, and the loop
  // adds a plain "s" to the rest. emplace keeps an entry already present, so a verb listed in both
  // places would keep its listed form.
  static const std::map<std::string, std::string> forms = [] {
    std::map<std::string, std::string> out{
        {"have", "has"},         {"do", "does"},         {"go", "goes"},
        {"study", "studies"},    {"try", "tries"},       {"carry", "carries"},
        {"worry", "worries"},    {"teach", "teaches"},   {"watch", "watches"},
        {"reach", "reaches"},    {"finish", "finishes"}, {"wish", "wishes"},
        {"miss", "misses"},      {"pass", "passes"},     {"fix", "fixes"},
        {"discuss", "discusses"}};
    for (const char* verb :
         {"want",     "like",    "need",    "think",   "know",     "make",       "get",
          "say",      "take",    "come",    "see",     "give",     "live",       "work",
          "play",     "feel",    "become",  "help",    "use",      "love",       "believe",
          "mean",     "seem",    "agree",   "depend",  "prefer",   "spend",      "learn",
          "look",     "find",    "keep",    "start",   "show",     "lose",       "buy",
          "pay",      "bring",   "write",   "tell",    "ask",      "understand", "enjoy",
          "provide",  "allow",   "create",  "cause",   "affect",   "increase",   "reduce",
          "improve",  "earn",    "choose",  "decide",  "hope",     "offer",      "support",
          "require",  "include", "remain",  "travel",  "drive",    "eat",        "drink",
          "sleep",    "stay",    "leave",   "begin",   "continue", "develop",    "grow",
          "build",    "destroy", "protect", "save",    "speak",    "run",        "meet",
          "send",     "win",     "forget",  "follow",  "happen",   "open",       "stop",
          "remember", "explain", "prepare", "receive", "return",   "visit",      "wait",
          "walk",     "listen",  "talk",    "hear",    "sell",     "lead",       "fall"}) {
      out.emplace(verb, std::string(verb) + "s");
    }
    return out;
  }();
  return forms;
}

// Maps each irregular past back to its bare form, and bareFormOf checks it before any regular
// rule.
const std::map<std::string, std::string>& irregularPasts() {
  static const std::map<std::string, std::string> pasts{
      {"went", "go"},
      {"came", "come"},
      {"took", "take"},
      {"gave", "give"},
      {"made", "make"},
      {"did", "do"},
      {"had", "have"},
      {"saw", "see"},
      {"got", "get"},
      {"said", "say"},
      {"knew", "know"},
      {"thought", "think"},
      {"bought", "buy"},
      {"brought", "bring"},
      {"found", "find"},
      {"left", "leave"},
      {"felt", "feel"},
      {"kept", "keep"},
      {"told", "tell"},
      {"wrote", "write"},
      {"ran", "run"},
      {"ate", "eat"},
      {"began", "begin"},
      {"became", "become"},
      {"spoke", "speak"},
      {"lost", "lose"},
      {"met", "meet"},
      {"sent", "send"},
      {"spent", "spend"},
      {"taught", "teach"},
      {"understood", "understand"},
      {"won", "win"},
      {"chose", "choose"},
      {"drove", "drive"},
      {"forgot", "forget"},
      {"grew", "grow"},
      {"heard", "hear"},
      {"sold", "sell"},
  };
  return pasts;
}

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The regular past of a verb: liked, studied, played, stopped, visited.
std::string regularPastOf(const std::string& bare) {
  size_t n = bare.size();
  if (bare.back() == 'e') return bare + "d";
  if (bare.back() == 'y' && n > 1 && !isVowel(bare[n - 2])) return bare.substr(0, n - 1) + "ied";
  // One short vowel before one consonant doubles it: stop, plan (not visit, open, listen).
  bool doubles = n == 4 && !isVowel(bare[n - 1]) && isVowel(bare[n - 2]) && !isVowel(bare[n - 3]) &&
                 bare.back() != 'w' && bare.back() != 'y' && bare.back() != 'x';
  return doubles ? bare + bare.back() + "ed" : bare + "ed";
}

}  // namespace

// The list also holds some superlatives, such as "best" and "largest".
bool isComparative(const std::string& w) {
  static const Words words{
      "easier",  "better",   "bigger",  "faster",  "harder",    "cheaper", "happier", "larger",
      "smaller", "stronger", "worse",   "higher",  "lower",     "longer",  "shorter", "older",
      "younger", "simpler",  "safer",   "greater", "healthier", "richer",  "busier",  "quicker",
      "wider",   "heavier",  "lighter", "cleaner", "clearer",   "warmer",  "colder",  "closer",
      "worst",   "best",     "biggest", "easiest", "hardest",   "largest", "smallest"};
  return in(words, w);
}

bool isPredicateAdjective(const std::string& w) {
  static const Words words{
      "important", "easy",      "hard",      "difficult", "clear",      "possible",    "impossible",
      "necessary", "obvious",   "true",      "good",      "bad",        "interesting", "useful",
      "normal",    "natural",   "essential", "vital",     "crucial",    "common",      "likely",
      "unlikely",  "dangerous", "expensive", "cheap",     "right",      "wrong",       "better",
      "worse",     "easier",    "harder",    "helpful",   "beneficial", "hard",        "fun"};
  return in(words, w);
}

bool isFunctionWord(const std::string& w) {
  static const Words words{"on",   "in",   "at",   "of",  "to",   "for",  "with", "by",
                           "from", "and",  "or",   "but", "the",  "a",    "an",   "it",
                           "he",   "she",  "they", "we",  "you",  "i",    "is",   "are",
                           "was",  "were", "if",   "as",  "that", "this", "into", "about"};
  return in(words, w);
}

// Differs from isFunctionWord by adding modals, auxiliaries, possessives and "because", and by
// leaving out the personal pronouns.
bool isRepeatableSlip(const std::string& w) {
  static const Words words{
      "the",   "a",     "an",  "to",   "of",    "in",    "on",    "at",     "for",  "with",
      "by",    "from",  "and", "or",   "but",   "is",    "are",   "was",    "were", "be",
      "been",  "have",  "has", "will", "would", "can",   "could", "should", "must", "may",
      "might", "this",  "my",  "your", "their", "our",   "his",   "its",    "not",  "as",
      "than",  "which", "who", "when", "if",    "about", "into",  "because"};
  return in(words, w);
}

std::optional<std::string> uncountablePlural(const std::string& w) {
  static const std::map<std::string, std::string> words{
      {"informations", "information"}, {"advices", "advice"},       {"knowledges", "knowledge"},
      {"homeworks", "homework"},       {"equipments", "equipment"}, {"furnitures", "furniture"},
      {"luggages", "luggage"},         {"baggages", "baggage"},     {"softwares", "software"},
      {"feedbacks", "feedback"}};
  auto found = words.find(w);
  if (found == words.end()) return std::nullopt;
  return found->second;
}

// Shares nine of its words with the singulars that uncountablePlural returns, and adds "progress",
// "help" and "news", which have no entry there.
bool isUncountable(const std::string& w) {
  static const Words words{"information", "advice",   "equipment", "furniture",
                           "luggage",     "baggage",  "homework",  "progress",
                           "help",        "software", "news",      "feedback"};
  return in(words, w);
}

bool isNeedVerb(const std::string& w) {
  static const Words words{"need",   "needs", "needed",  "want",    "wants",
                           "wanted", "for",   "require", "requires"};
  return in(words, w);
}

bool isAlwaysPlural(const std::string& w) {
  static const Words words{"people", "children", "men", "women", "police"};
  return in(words, w);
}

// Maps a singular verb or its negative contraction to the plural one, so "doesn't" gives "don't";
// any other word, "are" included, gives nullopt.
std::optional<std::string> pluralVerb(const std::string& w) {
  static const std::map<std::string, std::string> verbs{
      {"is", "are"},       {"was", "were"},       {"has", "have"},       {"does", "do"},
      {"isn't", "aren't"}, {"wasn't", "weren't"}, {"hasn't", "haven't"}, {"doesn't", "don't"}};
  auto found = verbs.find(w);
  if (found == verbs.end()) return std::nullopt;
  return found->second;
}

bool isModal(const std::string& w) {
  static const Words words{"can",    "could", "will",     "would",    "shall",
                           "should", "may",   "might",    "must",     "cannot",
                           "can't",  "won't", "wouldn't", "couldn't", "shouldn't"};
  return in(words, w);
}

bool isSubjectPronoun(const std::string& w) {
  static const Words words{"i", "you", "he", "she", "it", "we", "they"};
  return in(words, w);
}

// Also true for every modal, so "cannot" and "won't", which this set lacks, count too.
bool isAuxiliaryOrCausative(const std::string& w) {
  static const Words words{"do",    "does",  "did",    "can",     "could",  "will",
                           "would", "shall", "should", "may",     "might",  "must",
                           "let",   "make",  "help",   "see",     "watch",  "hear",
                           "have",  "has",   "had",    "doesn't", "didn't", "don't"};
  return in(words, w) || isModal(w);
}

bool isClauseOpener(const std::string& w) {
  static const Words words{"if",    "when",    "because", "that", "although", "though",
                           "while", "unless",  "since",   "and",  "but",      "so",
                           "as",    "whether", "where",   "once", "until"};
  return in(words, w);
}

bool isSubjectDeterminer(const std::string& w) {
  static const Words words{"the", "this",  "that",  "my",   "his", "her",
                           "our", "their", "every", "each", "a",   "an"};
  return in(words, w);
}

bool isSingularNounGuess(const std::string& w) {
  static const Words words{
      "government", "company",    "teacher",  "student",    "child",     "person",
      "man",        "woman",      "city",     "country",    "society",   "world",
      "state",      "system",     "school",   "university", "internet",  "technology",
      "problem",    "situation",  "book",     "friend",     "parent",    "father",
      "mother",     "brother",    "sister",   "job",        "economy",   "environment",
      "pollution",  "television", "computer", "car",        "boy",       "girl",
      "doctor",     "worker",     "employee", "employer",   "boss",      "manager",
      "community",  "town",       "village",  "nation",     "president", "leader",
      "author",     "writer",     "reader",   "customer",   "product",   "advertisement",
      "law",        "rule"};
  return in(words, w);
}

// Finds only verbs in thirdPersonForms: "go" gives "goes", while "put" gives nullopt.
std::optional<std::string> thirdPersonOf(const std::string& w) {
  auto found = thirdPersonForms().find(w);
  if (found == thirdPersonForms().end()) return std::nullopt;
  return found->second;
}

// Irregular pasts are looked up first. Otherwise every verb in thirdPersonForms is tried in
// alphabetical order, against its third-person form and the past that regularPastOf builds, and
// the first match wins. Traced: "studied" is not irregular, and at "study" the form "studies"
// fails but "studied" matches, giving "study". "had" gives "have" from the irregular table.
std::optional<std::string> bareFormOf(const std::string& w) {
  if (auto past = irregularPasts().find(w); past != irregularPasts().end()) return past->second;
  for (const auto& [bare, third] : thirdPersonForms()) {
    if (third == w || regularPastOf(bare) == w) return bare;
  }
  return std::nullopt;
}

bool isPluralQuantifier(const std::string& w) {
  static const Words words{"many", "several", "few",   "two",   "three", "four",
                           "five", "six",     "seven", "eight", "nine",  "ten"};
  return in(words, w);
}

// Overlaps isPluralQuantifier only in "many" and "several".
bool isQuantityWord(const std::string& w) {
  static const Words words{"most", "many", "several", "some", "all"};
  return in(words, w);
}

// Words in isAlwaysPlural pass at once, with no -s. Any other word must have four or more bytes,
// end in s and stay out of the closed list, so "bus" and "those" fail.
bool isBarePluralNoun(const std::string& w) {
  if (isAlwaysPlural(w)) return true;
  static const Words closed{"this",  "these",  "those", "its",    "his",     "hers",    "ours",
                            "yours", "theirs", "us",    "always", "perhaps", "various", "thus",
                            "whose", "is",     "was",   "has",    "does",    "as"};
  if (w.size() < 4 || w.back() != 's' || in(closed, w)) return false;
  // These endings reject "class", "status", "basis", "famous", "economics" and "student's", while
  // "students" passes.
  for (const char* ending : {"ss", "us", "is", "ous", "ics", "'s"}) {
    std::string e(ending);
    if (w.size() >= e.size() && w.compare(w.size() - e.size(), e.size(), e) == 0) return false;
  }
  return true;
}

// Each Rule pairs the forms of one head word with the prepositions wrongly put after it and the
// one it takes instead, where "" means none. Rules are tried in order, and the first whose forms
// hold word and whose wrong set holds next decides. Traced: "depended from" gives "on", "discussed
// about" gives "", and "depend on" gives nullopt because "on" is not in the wrong set.
std::optional<std::string> prepositionFix(const std::string& word, const std::string& next) {
  struct Rule {
    Words forms;
    Words wrong;
    const char* right;
  };
  static const std::vector<Rule> rules{
      {{"depend", "depends", "depended", "depending"}, {"from", "of"}, "on"},
      {{"discuss", "discusses", "discussed", "discussing"}, {"about"}, ""},
      {{"emphasize", "emphasizes", "emphasized", "emphasise", "emphasises", "emphasised"},
       {"on", "about"},
       ""},
      {{"mention", "mentions", "mentioned"}, {"about"}, ""},
      {{"interested"}, {"on", "about"}, "in"},
      {{"afraid"}, {"from"}, "of"},
      {{"similar"}, {"with"}, "to"},
      {{"responsible"}, {"of"}, "for"},
      {{"aware"}, {"about"}, "of"},
      {{"consist", "consists", "consisted"}, {"from"}, "of"},
  };
  for (const Rule& rule : rules) {
    if (in(rule.forms, word) && in(rule.wrong, next)) return std::string(rule.right);
  }
  return std::nullopt;
}

}  // namespace inkharbor::centre
