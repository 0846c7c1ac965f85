#pragma once
// Small closed classes of English words and the forms of common verbs, for the learner rules.
// Every list is general grammar: function words, the commonest verbs with their forms, nouns
// that are always plural or never counted, and the prepositions a few words take.

#include <optional>
#include <string>

namespace inkharbor::centre {

bool isComparative(const std::string& lower);
// Adjectives that often follow "it is": "it's important to".
bool isPredicateAdjective(const std::string& lower);
// Prepositions, conjunctions, pronouns and articles: never the word an article belongs to.
bool isFunctionWord(const std::string& lower);
// Function words that are never meant twice in a row ("the the").
bool isRepeatableSlip(const std::string& lower);

// "information" for "informations"; nullopt for any other word.
std::optional<std::string> uncountablePlural(const std::string& lower);
bool isUncountable(const std::string& lower);
bool isNeedVerb(const std::string& lower);

// Nouns that are plural without an -s: people, children, police.
bool isAlwaysPlural(const std::string& lower);
// "are" for "is", "have" for "has"; nullopt for any other word.
std::optional<std::string> pluralVerb(const std::string& lower);

bool isModal(const std::string& lower);
bool isSubjectPronoun(const std::string& lower);
// Words after which "he" or "she" may take a bare verb: "does he go", "let she decide".
bool isAuxiliaryOrCausative(const std::string& lower);
bool isClauseOpener(const std::string& lower);
bool isSubjectDeterminer(const std::string& lower);
// Common nouns that are singular and name a subject: government, teacher, country.
bool isSingularNounGuess(const std::string& lower);

// "goes" for "go", for common verbs whose past differs from their bare form.
std::optional<std::string> thirdPersonOf(const std::string& lower);
// "go" for "went" or "goes", for common verbs.
std::optional<std::string> bareFormOf(const std::string& lower);

bool isPluralQuantifier(const std::string& lower);
bool isQuantityWord(const std::string& lower);
// A plural noun without a determiner: "students", "people".
bool isBarePluralNoun(const std::string& lower);

// The preposition `word` takes instead of `next` ("on" for "depend from"), "" when it takes
// none ("discuss about"), or nullopt when the pair is fine.
std::optional<std::string> prepositionFix(const std::string& word, const std::string& next);

}  // namespace inkharbor::centre
