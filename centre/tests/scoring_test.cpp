/*
 * Checks scoreCriteria and overallBand on synthetic Features driven by a single quality number
 * rather than real text. Every whole band from 0 to 9 must be reachable. The overall band must
 * never drop as quality rises. Each criterion must be a half band between 0 and 9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "scoring.h"

namespace inkharbor::centre {
namespace {

// Features of a text of the given quality, from 0 (worst) to 1 (best), as a learner's essay of
// 250 words or more would show them.
Features featuresOfQuality(double q) {
  // Every field moves toward better writing as q rises. For example, q = 0.5 gives 270 words, 3
  // paragraphs, 15 sentences and 10 spelling errors (0.25 × 0.15 × 270, truncated).
  Features f;
  f.minimumWords = 250;
  f.words = static_cast<size_t>(40 + q * 460);
  f.promptCoverage = q;
  f.paragraphs = static_cast<size_t>(1 + q * 4);
  f.sentences = std::max<size_t>(1, f.words / 18);
  f.spellingErrors = static_cast<size_t>((1 - q) * (1 - q) * 0.15 * static_cast<double>(f.words));
  f.grammarErrors = static_cast<size_t>((1 - q) * (1 - q) * 0.12 * static_cast<double>(f.words));
  f.runOns = static_cast<size_t>((1 - q) * 0.6 * static_cast<double>(f.sentences));
  f.lexicalDiversity = 0.6 + q * 0.25;
  f.longWordShare = 0.08 + q * 0.2;
  f.lowerCaseStarts = (1 - q) * 0.6;
  double words = static_cast<double>(f.words);
  f.distinctWords = static_cast<size_t>((4.5 + q * 6.5) * std::sqrt(words));
  f.conventionSlips = static_cast<size_t>((1 - q) * (1 - q) * 0.1 * words);
  f.passives = static_cast<size_t>(q * 0.02 * words);
  f.hedgingModals = static_cast<size_t>(q * 0.02 * words);
  f.adverbsInLy = static_cast<size_t>(q * 0.02 * words);
  f.classPairs = static_cast<size_t>((6.0 + q * 6.0) * std::sqrt(words));
  f.complexPerSentence = q;
  for (int i = 0; i < static_cast<int>(q * 6); ++i)
    f.linkingWords.push_back("w" + std::to_string(i));
  return f;
}

TEST(Scoring, EveryWholeBandFromZeroToNineIsReachable) {
  std::set<int> bands;
  Features unknown = featuresOfQuality(0);
  unknown.spellingErrors = unknown.words;  // not English at all
  bands.insert(static_cast<int>(overallBand(scoreCriteria(unknown, false))));
  // The 1.0001 bound lets q reach 1 despite the drift from adding 0.01 a hundred times.
  for (double q = 0; q <= 1.0001; q += 0.01) {
    bands.insert(
        static_cast<int>(std::floor(overallBand(scoreCriteria(featuresOfQuality(q), false)))));
  }
  EXPECT_EQ(bands, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Scoring, BetterWritingNeverScoresLower) {
  double last = 0;
  for (double q = 0; q <= 1.0001; q += 0.05) {
    double band = overallBand(scoreCriteria(featuresOfQuality(q), false));
    EXPECT_GE(band, last) << q;
    last = band;
  }
}

TEST(Scoring, EachCriterionStaysOnTheBandScale) {
  for (double q : {0.0, 0.5, 1.0}) {
    // Called with true, unlike the two tests above, so that setting is checked too.
    for (const CriterionScore& c : scoreCriteria(featuresOfQuality(q), true)) {
      EXPECT_GE(c.score, 0);
      EXPECT_LE(c.score, 9);
      // A score times two equal to its floor is a multiple of 0.5: 6.5 passes and 6.25 fails.
      EXPECT_EQ(c.score * 2, std::floor(c.score * 2)) << "half bands only";
    }
  }
}

}  // namespace
}  // namespace inkharbor::centre
