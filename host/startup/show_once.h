#pragma once
// Shows the window exactly once, whichever comes first: the page's `app_ready` or the delayed
// show 2.5 seconds after start-up.

#include <atomic>
#include <functional>

namespace inkharbor {

class ShowOnce {
 public:
  // Runs `show` if and only if no earlier call did. Safe from any thread.
  bool run(const std::function<void()>& show);
  bool shown() const { return shown_.load(); }

 private:
  std::atomic<bool> shown_{false};
};

}  // namespace inkharbor
