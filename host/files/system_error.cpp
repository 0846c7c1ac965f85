/*
 * Formats errno as strerror text plus its number. System and generic error codes use that format,
 * while other categories use their own message.
 */
#include "files/system_error.h"

#include <cstring>

namespace inkharbor {

std::string describeErrno(int number) {
  return std::string(std::strerror(number)) + " (os error " + std::to_string(number) + ")";
}

std::string describeSystemError(const std::error_code& error) {
  if (error.category() == std::system_category() || error.category() == std::generic_category()) {
    return describeErrno(error.value());
  }
  return error.message();
}

}  // namespace inkharbor
