#pragma once
// The centre's HTTP contract, apart from the sockets: the three operations below
// "/api/v1/public/apps/writer/assessments/", their validation, envelopes and codes, and the
// fault scenarios that make the centre misbehave on purpose for tests of the writer.

#include <atomic>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "assessment_store.h"
#include "assessor.h"

namespace inkharbor::centre {

inline constexpr std::string_view kAssessmentsPath = "/api/v1/public/apps/writer/assessments/";

struct Faults {
  int rejectFirst = 0;     // answer the first N submissions with 503
  bool notFound = false;   // answer every request 404 without a JSON body
  bool htmlError = false;  // answer every request 500 with an HTML page
};

struct ServiceRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;
  std::string idempotencyKey;
  std::string body;
};

struct ServiceAnswer {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

// Receives one line for each submission that arrives, naming its members in the order the
// request carried them, so that a developer or a test can see what the writer sent.
using SubmissionLog = std::function<void(const std::string& line)>;

class CentreService {
 public:
  CentreService(Faults faults, AssessmentStore& store, Assessor& assessor, SubmissionLog log = {})
      : faults_(faults), store_(store), assessor_(assessor), log_(std::move(log)) {}

  ServiceAnswer handle(const ServiceRequest& request);

 private:
  ServiceAnswer create(const ServiceRequest& request);
  ServiceAnswer status(const std::string& id);
  ServiceAnswer history(const ServiceRequest& request);

  Faults faults_;
  std::atomic<int> submissionsSeen_{0};
  AssessmentStore& store_;
  Assessor& assessor_;
  SubmissionLog log_;
};

}  // namespace inkharbor::centre
