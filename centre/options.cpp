/*
 * Turns the command-line words into CentreOptions, starting from the struct's defaults and
 * overriding one field for each recognised option. Options taking a number go through readNumber,
 * whose failure is carried in a Result so the loop can report it. Options are read left to right,
 * so a later option that sets the same field as an earlier one wins.
 */
#include "options.h"

#include <charconv>

namespace inkharbor::centre {

const char kUsage[] =
    "Usage: inkharbor-practice-centre [options]\n"
    "Serves the writer's assessment service on http://127.0.0.1:PORT/api/v1/.\n"
    "Prints a line for each submission, naming its members in the order they came.\n"
    "\n"
    "  --port N            listen on port N (default 8791)\n"
    "  --dictionary PATH   Hunspell dictionary without extension; repeat for more\n"
    "                      (default /usr/share/hunspell/en_GB and en_US)\n"
    "  --grammar-dictionary NAME\n"
    "                      link grammar dictionary, a language or a folder (default en);\n"
    "                      without one, scores leave out the parser's judgement\n"
    "  --queued-ms N       time an assessment stays queued (default 800)\n"
    "  --running-ms N      time an assessment stays running (default 1500)\n"
    "\n"
    "Fault scenarios, for tests of the writer:\n"
    "  --reject-first N    answer the first N submissions with 503\n"
    "  --stay-queued       assessments never leave the queue\n"
    "  --fail-with CODE    assessments fail with this error_code\n"
    "  --fail-without-code assessments fail without an error_code\n"
    "  --bad-result        finished assessments carry a result that cannot be read\n"
    "  --silent            accept connections and never answer\n"
    "  --not-found         answer every request 404 without JSON\n"
    "  --html-error        answer every request 500 with an HTML page\n";

namespace {

// Reads the word after args[i] as a whole decimal number from 0 to max. On success i is left on
// that word, so the caller's loop steps past it.
Result<int> readNumber(const std::vector<std::string>& args, size_t& i, int max) {
  if (i + 1 >= args.size()) return fail(args[i] + " needs a number");
  const std::string& text = args[++i];
  int value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes no plus sign, spaces or trailing text. "80" gives 80, "+80" fails, "-5"
  // parses but is out of range, "80x" stops before the end, and a value beyond int sets an error.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max) {
    return fail(args[i - 1] + ": not a number from 0 to " + std::to_string(max) + ": " + text);
  }
  return value;
}

}  // namespace

Result<CentreOptions> parseOptions(const std::vector<std::string>& args) {
  CentreOptions options;
  bool dictionaryGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Starts as a success so the check near the end reports a number error only when a numeric
    // option was tried. When readNumber fails, that option's condition is false, and the branches
    // after it never match the same name.
    Result<int> number = 0;
    if (arg == "--port" && (number = readNumber(args, i, 65535))) {
      options.port = number.value();
    } else if (arg == "--queued-ms" && (number = readNumber(args, i, 3'600'000))) {
      options.lifecycle.queued = std::chrono::milliseconds(number.value());
    } else if (arg == "--running-ms" && (number = readNumber(args, i, 3'600'000))) {
      options.lifecycle.running = std::chrono::milliseconds(number.value());
    } else if (arg == "--reject-first" && (number = readNumber(args, i, 1'000'000))) {
      options.faults.rejectFirst = number.value();
    } else if (arg == "--dictionary" && i + 1 < args.size()) {
      // The first --dictionary replaces the default dictionaries and each later one is added, so
      // "--dictionary a --dictionary b" gives exactly a and b.
      if (!dictionaryGiven) options.dictionaries.clear();
      dictionaryGiven = true;
      options.dictionaries.push_back(args[++i]);
    } else if (arg == "--grammar-dictionary" && i + 1 < args.size()) {
      options.grammarDictionary = args[++i];
    } else if (arg == "--fail-with" && i + 1 < args.size()) {
      // The four ending options all set the same field, so the last one given decides.
      options.lifecycle.ending = Ending::FailWithCode;
      options.lifecycle.failureCode = args[++i];
    } else if (arg == "--stay-queued") {
      options.lifecycle.ending = Ending::StayQueued;
    } else if (arg == "--fail-without-code") {
      options.lifecycle.ending = Ending::FailWithoutCode;
    } else if (arg == "--bad-result") {
      options.lifecycle.ending = Ending::BadResult;
    } else if (arg == "--silent") {
      options.silent = true;
    } else if (arg == "--not-found") {
      options.faults.notFound = true;
    } else if (arg == "--html-error") {
      options.faults.htmlError = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (!number) {
      return fail(number.error());
    } else {
      return fail("unknown option: " + arg);
    }
  }
  return options;
}

}  // namespace inkharbor::centre
