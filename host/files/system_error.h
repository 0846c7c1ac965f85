#pragma once

#include <string>
#include <system_error>

namespace inkharbor {

// The system's description of an error followed by its number in parentheses, as the page
// receives it: "No such file or directory (os error 2)".
std::string describeSystemError(const std::error_code& error);
std::string describeErrno(int number);

}  // namespace inkharbor
