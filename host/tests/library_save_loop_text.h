#pragma once
// The library texts and days the crash-consistency test's save loop uses, shared with the test
// so it can tell exactly which text a file should hold.

#include <string>

#include "library/local_time.h"

namespace inkharbor {

// A JSON text that names its own index, of a length that changes from save to save (up to
// about 300 KB) so that a torn write cannot pass for a whole one.
inline std::string saveLoopText(long index) {
  size_t padding = 1000 + static_cast<size_t>(index * 7919 % 300000);
  return "{\"index\":" + std::to_string(index) + ",\"padding\":\"" +
         std::string(padding, static_cast<char>('a' + index % 26)) + "\"}";
}

// Save N falls on the N-th day after 1 January 2001, at noon UTC.
inline Clock::time_point saveLoopDay(long index) {
  return Clock::from_time_t(978'307'200 + 43'200) + std::chrono::hours(24) * index;
}

}  // namespace inkharbor
