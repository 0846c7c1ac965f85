/*
 * Maps a mean criterion band to a 0 to 100 score by straight-line interpolation between anchor
 * points, reads the CEFR level off that score, and steps from a level to the next one.
 */
#include "cefr_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace inkharbor::centre {
namespace {

// Mean band and score at the start of each level, and the ends of the scale.
constexpr std::array<std::pair<double, double>, 7> kAnchors{
    {{0.0, 0.0}, {3.0, 34.0}, {4.0, 51.0}, {5.5, 68.0}, {7.0, 87.0}, {8.5, 97.0}, {9.0, 100.0}}};

// Starts run from the highest down, so the first start not above the score wins: 86 gives B2 and
// 87 gives C1.
constexpr std::array<std::pair<int, const char*>, 6> kLevels{
    {{97, "C2"}, {87, "C1"}, {68, "B2"}, {51, "B1"}, {34, "A2"}, {0, "A1"}}};

}  // namespace

int cefrScore(double meanBand) {
  double band = std::clamp(meanBand, 0.0, 9.0);
  for (size_t i = 1; i < kAnchors.size(); ++i) {
    auto [band0, score0] = kAnchors[i - 1];
    auto [band1, score1] = kAnchors[i];
    // The first anchor at or above the band is interpolated from the one before: 6.25 lies between
    // (5.5, 68) and (7.0, 87), giving 68 + 0.75 / 1.5 × 19 = 77.5, rounded to 78.
    if (band <= band1) {
      return static_cast<int>(
          std::lround(score0 + (band - band0) / (band1 - band0) * (score1 - score0)));
    }
  }
  return 100;
}

std::string cefrLevel(int score) {
  for (auto [start, level] : kLevels) {
    if (score >= start) return level;
  }
  return "A1";
}

std::string nextCefrLevel(const std::string& level) {
  static const std::array<const char*, 6> order{"A1", "A2", "B1", "B2", "C1", "C2"};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    if (level == order[i]) return order[i + 1];
  }
  // Any string not among the first five levels, C2 or otherwise, gives C2.
  return "C2";
}

}  // namespace inkharbor::centre
