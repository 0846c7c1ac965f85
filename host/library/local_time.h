#pragma once
// Names derived from the local calendar: daily backups are per local day, and a library kept
// aside carries the local date and time it was set aside.

#include <chrono>
#include <string>

namespace inkharbor {

using Clock = std::chrono::system_clock;

// "2025-03-14" in the host's time zone.
std::string localDateText(Clock::time_point moment);

// "2025-03-14T09-30-05" in the host's time zone; no colons, so it is a portable file name.
std::string localDateTimeText(Clock::time_point moment);

}  // namespace inkharbor
