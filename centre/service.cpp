/*
 * Serves the assessment operations on plain request and answer structs. handle applies the fault
 * flags, then routes by path and method to create, status or history. create logs the submission
 * and may reject it for the fault scenario. It then checks the JSON body field by field and the
 * word count, and hands the submission to the store, which runs the assessor or reports a
 * client_ref conflict. Successes are wrapped as success and data, failures as success, error and
 * optional errors.
 */
#include "service.h"

#include "catalogue.h"
#include "text_analysis.h"

namespace inkharbor::centre {
namespace {

using nlohmann::json;

ServiceAnswer jsonAnswer(int status, const json& body) {
  // Compact output with non-ASCII text left unescaped; invalid UTF-8 is replaced rather than
  // making dump throw.
  return {status, "application/json", body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

ServiceAnswer success(int status, json data) {
  return jsonAnswer(status, {{"success", true}, {"data", std::move(data)}});
}

ServiceAnswer failure(int status, const std::string& code, const std::string& message,
                      json errors = nullptr) {
  json body{{"success", false}, {"error", {{"code", code}, {"message", message}}}};
  if (!errors.is_null()) body["errors"] = std::move(errors);
  return jsonAnswer(status, body);
}

ServiceAnswer invalid(const std::string& field, const std::string& problem) {
  return failure(400, "validation_error", "The request is not valid.", {{field, problem}});
}

bool isText(const json& body, const char* field) {
  return body.contains(field) && body[field].is_string();
}

const char kHtmlError[] =
    "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head>"
    "<body><h1>Internal Server Error</h1><p>The server met an unexpected condition.</p>"
    "</body></html>";

// "submission ref-1: client_ref, mode, …": the member names in the order the body gave them.
std::string submissionLine(const std::string& body) {
  // ordered_json keeps members in the order written, and parsing without exceptions turns non-JSON
  // into a discarded value, which is not an object. For {"mode":"full","client_ref":"ref-1"} the
  // line is "submission ref-1: mode, client_ref".
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
  std::string line = "submission ";
  line += parsed.is_object() && parsed.contains("client_ref") && parsed["client_ref"].is_string()
              ? parsed["client_ref"].get<std::string>()
              : "?";
  line += ":";
  if (!parsed.is_object()) return line + " (not a JSON object)";
  const char* separator = " ";
  for (const auto& member : parsed.items()) {
    line += separator + member.key();
    separator = ", ";
  }
  return line;
}

// The submission's fields, checked one by one; the first problem is reported.
std::optional<ServiceAnswer> checkSubmission(const json& body, const std::string& reference) {
  // The reference is the body's client_ref or else the idempotency key, so an empty one means
  // neither was given.
  if (reference.empty() || reference.size() > 200) return invalid("client_ref", "required");
  if (!isText(body, "mode") || (body["mode"] != "full" && body["mode"] != "quick")) {
    return invalid("mode", "must be full or quick");
  }
  if (!isText(body, "exam") || !isKnownExam(body["exam"].get<std::string>())) {
    return invalid("exam", "unknown exam");
  }
  if (!isText(body, "task") ||
      !findTask(body["exam"].get<std::string>(), body["task"].get<std::string>())) {
    return invalid("task", "unknown task for this exam");
  }
  if (!isText(body, "text") || body["text"].get<std::string>().empty()) {
    return invalid("text", "required");
  }
  // The prompt may be left out or null; a value of any other type than a string is refused.
  if (body.contains("prompt") && !body["prompt"].is_string() && !body["prompt"].is_null()) {
    return invalid("prompt", "must be text");
  }
  Language language;
  if (!isText(body, "feedback_language") ||
      !parseLanguage(body["feedback_language"].get<std::string>(), language)) {
    return invalid("feedback_language", "must be uz, ru or en");
  }
  return std::nullopt;
}

std::optional<ServiceAnswer> checkLength(size_t words, int taskMinimum) {
  int minimum = assessableMinimum(taskMinimum);
  if (words < static_cast<size_t>(minimum)) {
    return failure(422, "text_too_short", "The text is too short to assess.",
                   {{"word_count", words}, {"minimum_words", minimum}});
  }
  if (words > static_cast<size_t>(kMaximumWords)) {
    return failure(422, "text_too_long", "The text is too long to assess.",
                   {{"word_count", words}, {"maximum_words", kMaximumWords}});
  }
  return std::nullopt;
}

}  // namespace

ServiceAnswer CentreService::handle(const ServiceRequest& request) {
  // notFound is checked first, so with both fault flags set every answer is the 404.
  if (faults_.notFound) return {404, "text/plain", "Not Found"};
  if (faults_.htmlError) return {500, "text/html; charset=utf-8", kHtmlError};
  // Matches the collection path with or without its trailing slash.
  if (request.path == kAssessmentsPath || request.path + "/" == kAssessmentsPath) {
    if (request.method == "POST") return create(request);
    if (request.method == "GET") return history(request);
    return failure(405, "method_not_allowed", "Use GET or POST.");
  }
  std::string_view path = request.path;
  if (path.starts_with(kAssessmentsPath)) {
    std::string id(path.substr(kAssessmentsPath.size()));
    // One trailing slash is dropped; an id that still holds a slash, such as "abc/def", falls
    // through to the plain 404.
    if (!id.empty() && id.back() == '/') id.pop_back();
    if (!id.empty() && id.find('/') == std::string::npos) {
      if (request.method == "GET") return status(id);
      return failure(405, "method_not_allowed", "Use GET.");
    }
  }
  return jsonAnswer(404, {{"detail", "Not found."}});
}

ServiceAnswer CentreService::create(const ServiceRequest& request) {
  if (log_) log_(submissionLine(request.body));
  // Counted after logging and before parsing, so rejected and malformed submissions are all logged
  // and all use up the count. With rejectFirst 2, the first two calls get 503 and the third goes
  // on.
  if (submissionsSeen_++ < faults_.rejectFirst) {
    return jsonAnswer(503, {{"detail", "The centre is busy. Try again shortly."}});
  }
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return invalid("body", "must be a JSON object");
  // A client_ref that is present but not a string also falls back to the idempotency key.
  std::string reference =
      isText(body, "client_ref") ? body["client_ref"].get<std::string>() : request.idempotencyKey;
  if (auto problem = checkSubmission(body, reference)) return *problem;
  Submission submission{reference, body["mode"], body["exam"], body["task"], body["text"], 0};
  submission.wordCount = analyse(submission.text).wordCount;
  int taskMinimum = findTask(submission.exam, submission.task)->minWords;
  if (auto problem = checkLength(submission.wordCount, taskMinimum)) return *problem;

  // A prompt that is absent, null or not a string becomes empty text.
  AssessmentRequest assessment{submission.mode,
                               submission.exam,
                               submission.task,
                               body.value("prompt", json("")).is_string()
                                   ? body.value("prompt", std::string())
                                   : std::string(),
                               submission.text,
                               Language::En};
  // checkSubmission has already accepted this code; parsing it here replaces the En default.
  parseLanguage(body["feedback_language"].get<std::string>(), assessment.language);
  // The store passes its clock reading to the callback, which runs the assessor with that time in
  // ISO form.
  auto [outcome, id] = store_.create(submission, [&](Clock::time_point now) {
    return assessor_.assess(assessment, isoTime(now));
  });
  if (outcome == CreateOutcome::Conflict) {
    return failure(409, "client_ref_conflict",
                   "This client_ref was already used for a different text.");
  }
  // The 202 answer shows the assessment's status as the store holds it, minus any result.
  json data = *store_.statusOf(id);
  data.erase("result");
  return success(202, data);
}

ServiceAnswer CentreService::status(const std::string& id) {
  std::optional<json> data = store_.statusOf(id);
  if (!data) return failure(404, "not_found", "No assessment has this id.");
  return success(200, *data);
}

ServiceAnswer CentreService::history(const ServiceRequest& request) {
  size_t limit = 20;
  if (auto found = request.query.find("limit"); found != request.query.end()) {
    const std::string& text = found->second;
    // At most three digits keeps stoi in range. "050" is accepted as 50, while "0" and "101" are
    // refused.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 ||
        std::stoi(text) > 100) {
      return invalid("limit", "must be a whole number from 1 to 100");
    }
    limit = static_cast<size_t>(std::stoi(text));
  }
  return success(200, store_.history(limit));
}

}  // namespace inkharbor::centre
