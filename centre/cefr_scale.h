#pragma once
// CEFR scores on the 0 to 100 scale the writer shows ("68 / 100"), with the levels placed on it:
// B1, B2 and C1 begin where the multilevel test's 38, 51 and 65 of 75 fall on 100 (51, 68 and
// 87), A2 at 34 and C2 at 97. A score follows the mean band of the criteria through the usual
// correspondence of IELTS bands and CEFR levels (4.0 B1, 5.5 B2, 7.0 C1, 8.5 C2).

#include <string>

namespace inkharbor::centre {

// The score, 0 to 100, of a mean band from 0 to 9.
int cefrScore(double meanBand);

// "A1" … "C2" for a score from 0 to 100.
std::string cefrLevel(int score);

// The level after `level`; C2 stays C2.
std::string nextCefrLevel(const std::string& level);

}  // namespace inkharbor::centre
