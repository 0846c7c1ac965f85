/*
 * Tests ShowOnce: only the first run call invokes its callback and returns true, and later calls
 * return false. The second test races four threads on one instance.
 */
#include "startup/show_once.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace inkharbor {
namespace {

TEST(ShowOnce, ShowsOnceWhoeverCallsFirst) {
  ShowOnce showOnce;
  int shows = 0;
  EXPECT_TRUE(showOnce.run([&] { ++shows; }));   // app_ready
  EXPECT_FALSE(showOnce.run([&] { ++shows; }));  // app_ready again
  EXPECT_FALSE(showOnce.run([&] { ++shows; }));  // the delayed show
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(showOnce.shown());
}

// Two hundred rounds of four threads give a double run many chances to appear. The counter is
// atomic because every thread may increment it.
TEST(ShowOnce, RacingTriggersShowExactlyOnce) {
  for (int round = 0; round < 200; ++round) {
    ShowOnce showOnce;
    std::atomic<int> shows{0};
    std::vector<std::thread> triggers;
    for (int i = 0; i < 4; ++i) triggers.emplace_back([&] { showOnce.run([&] { ++shows; }); });
    for (std::thread& trigger : triggers) trigger.join();
    ASSERT_EQ(shows.load(), 1);
  }
}

}  // namespace
}  // namespace inkharbor
