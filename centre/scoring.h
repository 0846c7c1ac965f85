#pragma once
// Criterion scores on the IELTS scale (0 to 9 in half bands), derived from measured features
// by fixed rules, so that the same text always receives the same scores: task response from
// length and relevance, coherence from linking, paragraphs, sentence boundaries and slips of
// written form, lexical resource from the range and diversity of words, adverbs, longer words
// and spelling, grammar from the rate of grammar errors and slips of written form and from the
// range of structures (modals, passives, complex sentences, pairs of word classes). How well the
// grammar parser links the sentences, when it could judge them, moves coherence, lexical
// resource and grammar alike.

#include <string>
#include <vector>

#include "messages.h"
#include "text_features.h"

namespace inkharbor::centre {

struct CriterionScore {
  std::string key;
  Message name = Message::TaskResponse;
  double score = 0;
  std::vector<Message> strengths;
  std::vector<Message> improvements;
};

// The four criteria of the task, in the examiners' order. Task 1 of IELTS is judged on task
// achievement, every other task on task response.
std::vector<CriterionScore> scoreCriteria(const Features& features, bool taskOne);

// The mean of the criteria.
double meanScore(const std::vector<CriterionScore>& criteria);

// The mean of the criteria rounded to the nearest half band (a quarter rounds up).
double overallBand(const std::vector<CriterionScore>& criteria);

double roundToHalf(double value);

}  // namespace inkharbor::centre
