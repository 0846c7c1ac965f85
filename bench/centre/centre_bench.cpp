// Measures the practice centre's feedback against real learner writing with human judgements:
// the precision of its corrections on JFLEG, its false alarms on JFLEG's human corrections,
// the Spearman correlation of its overall band with ELLIPSE's holistic scores, and the CPU
// time of one assessment of a 350-word essay. Each figure is given for the first and the second
// half of each set, so that rules tuned on one half can be checked on the other.
//
// Usage: centre_bench DATA_FOLDER [--details FILE]

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "assessor.h"
#include "learner_data.h"
#include "measures.h"
#include "options.h"

using inkharbor::centre::AssessmentRequest;
using inkharbor::centre::Assessor;
using nlohmann::json;
namespace bench = inkharbor::bench;

namespace {

// Sentences are joined ten at a time into one text per assessment. main also cuts the halves on a
// multiple of this, so no text holds sentences from both halves.
constexpr size_t kSentencesPerText = 10;
// This is the word limit of the timed prefix. firstWords cuts each ELLIPSE essay to at most this
// many words before the timed assessment.
constexpr size_t kEssayWords = 350;

// Every call sends the same full-mode request with a fixed timestamp, so the result depends only
// on the text. Callers read its "issues" array and its "overall"."band".
json assessFully(Assessor& assessor, const std::string& text) {
  AssessmentRequest request{
      "full", "ielts_academic", "task2", "", text, inkharbor::centre::Language::En};
  return assessor.assess(request, "2026-01-01T00:00:00.000Z");
}

// Precision is right divided by proposed. False alarms per sentence is proposed divided by
// sentences.
struct Counts {
  size_t proposed = 0;
  size_t right = 0;
  size_t sentences = 0;
};

// Sentences [first, last) sent ten at a time; each correction is judged against the human
// corrections of the sentence its quote is first found in. With `alarms`, every issue with a
// suggestion counts as proposed and none is judged.
Counts judge(Assessor& assessor, const std::vector<std::string>& sentences,
             const std::vector<std::vector<std::string>>& references, size_t first, size_t last,
             bool alarms, std::ostream* details) {
  Counts counts;
  for (size_t group = first; group < last; group += kSentencesPerText) {
    size_t end = std::min(last, group + kSentencesPerText);
    std::string text;
    // starts holds the byte offset of each sentence inside text, in rising order, which the
    // upper_bound search below needs. For example, "A b." and "C d." give the text "A b. C d." and
    // starts {0, 5}.
    std::vector<size_t> starts;
    for (size_t i = group; i < end; ++i) {
      if (!text.empty()) text += ' ';
      starts.push_back(text.size());
      text += sentences[i];
    }
    counts.sentences += end - group;
    json result = assessFully(assessor, text);
    for (const json& issue : result["issues"]) {
      std::string quote = issue["quote"], suggestion = issue["suggestion"];
      // An issue without a suggestion is never a correction. When judging precision, a suggestion
      // equal to its quote changes nothing and is skipped. In alarm mode any suggestion counts.
      if (suggestion.empty() || (!alarms && suggestion == quote)) continue;
      // Only the first occurrence is found, so a quote repeated in an earlier sentence of the
      // group is charged to that sentence. A quote not found verbatim is dropped and is neither
      // proposed nor judged.
      size_t at = text.find(quote);
      if (at == std::string::npos) continue;
      // upper_bound finds the first sentence start past `at`, and the one before it holds the
      // quote. With starts {0, 5} and at 7, upper_bound gives index 2, so s is 1. starts[0] is 0,
      // so s never underflows.
      size_t s =
          static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) -
          1;
      const std::string& sentence = sentences[group + s];
      ++counts.proposed;
      bool right = false;
      if (!alarms) {
        std::vector<std::string> edit =
            bench::editInContext(sentence, at - starts[s], quote.size(), suggestion);
        right = bench::agreesWithAny(edit, references[group + s]);
        counts.right += right ? 1 : 0;
      }
      // Each detail line has tab-separated fields: verdict, quote, "-> suggestion", issue type and
      // the whole sentence.
      if (details) {
        *details << (alarms  ? "ALARM"
                     : right ? "RIGHT"
                             : "WRONG")
                 << '\t' << quote << "\t-> " << suggestion << '\t'
                 << issue["type"].get<std::string>() << '\t' << sentence << '\n';
      }
    }
  }
  return counts;
}

// This reads process CPU time rather than wall time, so waiting on other processes is not counted.
double cpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Returns the text up to the first character of word count+1, keeping the whitespace after the
// last kept word. For example, "a b c" with count 2 gives "a b ". A text with fewer words is
// returned whole.
std::string firstWords(const std::string& text, size_t count) {
  size_t at = 0, words = 0;
  bool inWord = false;
  for (; at < text.size(); ++at) {
    bool space = std::isspace(static_cast<unsigned char>(text[at]));
    // A word is counted at each change from whitespace to a non-space character. The loop stops on
    // the first character of the word that exceeds count.
    if (!space && !inWord && ++words > count) break;
    inWord = !space;
  }
  return text.substr(0, at);
}

void printRow(const char* name, const std::string& a, const std::string& b, const std::string& all,
              const char* target) {
  std::printf("  %-34s %12s %12s %12s   %s\n", name, a.c_str(), b.c_str(), all.c_str(), target);
}

// Every number in the table is formatted here with a fixed count of decimals.
std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: centre_bench DATA_FOLDER [--details FILE]\n");
    return 2;
  }
  std::string folder = argv[1];
  std::ofstream detailFile;
  // --details is recognised only as the second argument, with the file as the third. If the file
  // cannot be opened, details stays null and no detail lines are written.
  if (argc >= 4 && std::string(argv[2]) == "--details") detailFile.open(argv[3]);
  std::ostream* details = detailFile.is_open() ? &detailFile : nullptr;

  auto jfleg = bench::readJfleg(folder + "/jfleg-dev");
  auto ellipse = bench::readEllipse(folder + "/ellipse-dev.csv");
  if (!jfleg || !ellipse) {
    std::fprintf(stderr, "centre_bench: the learner writing in %s cannot be read\n",
                 folder.c_str());
    return 1;
  }
  inkharbor::centre::CentreOptions defaults;
  inkharbor::centre::SpellChecker spelling(defaults.dictionaries, defaults.commonWords);
  inkharbor::centre::SentenceParser parser(defaults.grammarDictionary);
  // A missing grammar dictionary is reported but is not fatal. The assessor is still given the
  // parser.
  if (!parser.ready()) {
    std::fprintf(stderr, "centre_bench: no link grammar dictionary (%s); scoring without it\n",
                 defaults.grammarDictionary.c_str());
  }
  Assessor assessor(spelling, &parser);

  // The halves split on a group of ten, so no text mixes sentences of both.
  size_t sentences = jfleg->source.size();
  // The middle is rounded down to a multiple of ten. For example, 754 sentences give 754/2/10 =
  // 37, so middle is 370, the first half is 0 to 370 and the second half is 370 to 754.
  size_t middle = (sentences / 2 / kSentencesPerText) * kSentencesPerText;
  Counts precision[2], alarms[2];
  for (int half = 0; half < 2; ++half) {
    size_t first = half ? middle : 0, last = half ? sentences : middle;
    precision[half] =
        judge(assessor, jfleg->source, jfleg->references, first, last, false, details);
    // The first human correction of every sentence is treated as already correct text. Judging it
    // with alarms set counts every suggested change as a false alarm.
    std::vector<std::string> corrected;
    for (const auto& refs : jfleg->references) corrected.push_back(refs[0]);
    alarms[half] = judge(assessor, corrected, jfleg->references, first, last, true, details);
  }

  std::vector<double> human[2], band[2], allHuman, allBand;
  double cpu = 0;
  size_t timed = 0;
  for (size_t i = 0; i < ellipse->size(); ++i) {
    const bench::ScoredEssay& essay = (*ellipse)[i];
    // The essays are split by index. With 7 essays, indices 0 to 2 form the first half and 3 to 6
    // the second.
    int half = i < ellipse->size() / 2 ? 0 : 1;
    // The band comes from an untimed assessment of the whole essay. Each essay is then assessed a
    // second time, as a timed prefix only.
    double score = assessFully(assessor, essay.text)["overall"]["band"];
    human[half].push_back(essay.overall);
    band[half].push_back(score);
    allHuman.push_back(essay.overall);
    allBand.push_back(score);
    std::string timedText = firstWords(essay.text, kEssayWords);
    // Only the assessment of the truncated text lies between the two clock reads.
    double start = cpuMilliseconds();
    assessFully(assessor, timedText);
    cpu += cpuMilliseconds() - start;
    ++timed;
  }

  // A zero denominator gives 0, so an empty half prints 0.000.
  auto ratio = [](size_t a, size_t b) { return b ? static_cast<double>(a) / b : 0.0; };
  std::printf("Practice centre against learner writing (%s)\n", folder.c_str());
  printRow("", "first half", "second half", "all", "target");
  printRow("Precision of corrections (JFLEG)",
           fixed(ratio(precision[0].right, precision[0].proposed), 3),
           fixed(ratio(precision[1].right, precision[1].proposed), 3),
           fixed(ratio(precision[0].right + precision[1].right,
                       precision[0].proposed + precision[1].proposed),
                 3),
           ">= 0.55");
  printRow("  corrections proposed", std::to_string(precision[0].proposed),
           std::to_string(precision[1].proposed),
           std::to_string(precision[0].proposed + precision[1].proposed), "");
  printRow(
      "False alarms per sentence (ref0)", fixed(ratio(alarms[0].proposed, alarms[0].sentences), 3),
      fixed(ratio(alarms[1].proposed, alarms[1].sentences), 3),
      fixed(
          ratio(alarms[0].proposed + alarms[1].proposed, alarms[0].sentences + alarms[1].sentences),
          3),
      "<= 0.02");
  printRow("Spearman rho, band (ELLIPSE)", fixed(bench::spearman(band[0], human[0]), 3),
           fixed(bench::spearman(band[1], human[1]), 3),
           fixed(bench::spearman(allBand, allHuman), 3), ">= 0.65");
  // The printed figure is the mean, not the median, CPU time over all timed essays.
  std::printf("  %-34s %12s ms (%zu essays)                 < 50 ms\n", "CPU per 350-word essay",
              fixed(cpu / static_cast<double>(timed), 2).c_str(), timed);
  return 0;
}
