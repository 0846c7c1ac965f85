#pragma once
// One line of the self-test's report, and the texts its details are made of.

#include <nlohmann/json.hpp>
#include <string>

#include "commands/result.h"

namespace inkharbor {

struct CheckLine {
  bool ok = false;
  std::string label;
  std::string detail;
};

// "ok  " or "FAIL", a space, the label, ": ", the detail and a line feed.
std::string formatCheckLine(const CheckLine& line);

// Ok(202) for an answer, Err("network") for a failed call.
std::string callResultText(const Result<nlohmann::ordered_json>& answer);

inline constexpr const char* kMiddleDot = " \xC2\xB7 ";

}  // namespace inkharbor
