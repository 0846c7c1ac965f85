/*
 * Checks that cefrScore turns a mean band into a whole score out of 100 and that cefrLevel names
 * the level for that score. The table runs from band 0.0 (score 0, A1) to 9.0 (score 100, C2).
 */
#include <gtest/gtest.h>

#include "cefr_scale.h"

namespace inkharbor::centre {
namespace {

struct ScaleCase {
  double meanBand;
  int score;
  const char* level;
};

class CefrScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CefrScale, PlacesEveryLevelOnTheHundredPointScale) {
  EXPECT_EQ(cefrScore(GetParam().meanBand), GetParam().score);
  // The level is computed from the computed score, so this tests the two functions chained
  // together.
  EXPECT_EQ(cefrLevel(cefrScore(GetParam().meanBand)), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Table, CefrScale,
                         ::testing::Values(ScaleCase{0.0, 0, "A1"}, ScaleCase{2.5, 28, "A1"},
                                           ScaleCase{3.0, 34, "A2"}, ScaleCase{4.0, 51, "B1"},
                                           ScaleCase{4.75, 60, "B1"}, ScaleCase{5.5, 68, "B2"},
                                           ScaleCase{7.0, 87, "C1"}, ScaleCase{8.5, 97, "C2"},
                                           ScaleCase{9.0, 100, "C2"}));

TEST(CefrScaleOrder, ScoresNeverFallAsTheBandRisesAndTheNextLevelStopsAtC2) {
  // Stepping by 0.25 from 0 compares each neighbouring pair up to band 9. At the top,
  // nextCefrLevel must return C2 unchanged.
  for (double band = 0; band < 9; band += 0.25) EXPECT_LE(cefrScore(band), cefrScore(band + 0.25));
  EXPECT_EQ(nextCefrLevel("B1"), "B2");
  EXPECT_EQ(nextCefrLevel("C2"), "C2");
}

}  // namespace
}  // namespace inkharbor::centre
