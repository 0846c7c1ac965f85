/*
 * An atomic exchange lets only the first caller run its show.
 */
#include "startup/show_once.h"

namespace inkharbor {

bool ShowOnce::run(const std::function<void()>& show) {
  if (shown_.exchange(true)) return false;
  show();
  return true;
}

}  // namespace inkharbor
