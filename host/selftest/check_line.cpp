/*
 * Builds the report's text forms; the padding in "ok  " makes it as wide as "FAIL", and a missing
 * status prints as Ok(0).
 */
#include "selftest/check_line.h"

namespace inkharbor {

std::string formatCheckLine(const CheckLine& line) {
  return std::string(line.ok ? "ok  " : "FAIL") + " " + line.label + ": " + line.detail + "\n";
}

std::string callResultText(const Result<nlohmann::ordered_json>& answer) {
  if (!answer) return "Err(\"" + answer.error() + "\")";
  return "Ok(" + std::to_string(answer.value().value("status", 0)) + ")";
}

}  // namespace inkharbor
