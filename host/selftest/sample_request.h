#pragma once
// The self-test's sample submission: a quick CEFR essay assessment of a built-in essay.

#include <nlohmann/json.hpp>
#include <string>

namespace inkharbor {

extern const char kSampleEssay[];

// A new random identifier in the RFC 4122 version 4 text form.
std::string newUuidV4();

// The submission, members in the order the service documents them.
nlohmann::ordered_json sampleSubmission(const std::string& clientRef);

}  // namespace inkharbor
