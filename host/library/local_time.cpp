/*
 * Formats a time point as local calendar text for the names of daily backups and of libraries kept
 * aside.
 */
#include "library/local_time.h"

#include <ctime>

namespace inkharbor {
namespace {

std::string format(Clock::time_point moment, const char* pattern) {
  std::time_t seconds = Clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  // Both patterns fit in 32 bytes (the longer gives 19 characters); strftime answers 0 when the
  // text does not fit, which gives an empty string.
  size_t length = std::strftime(text, sizeof text, pattern, &local);
  return std::string(text, length);
}

}  // namespace

std::string localDateText(Clock::time_point moment) {
  return format(moment, "%Y-%m-%d");
}

std::string localDateTimeText(Clock::time_point moment) {
  return format(moment, "%Y-%m-%dT%H-%M-%S");
}

}  // namespace inkharbor
