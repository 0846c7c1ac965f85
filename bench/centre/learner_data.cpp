/*
 * Loads the two evaluation sets into plain vectors. readJfleg reads the source file and four
 * reference files line by line, and rejects the set unless every reference file has exactly as
 * many lines as the source, so references[i] always matches source[i]. readEllipse reads the
 * header of a CSV with a small quoted-field reader, finds the "Overall" and "full_text" columns,
 * and turns each later row into an essay with its score. Both readers return nullopt instead of
 * partial data when a file cannot be opened or the expected structure is missing.
 */
#include "learner_data.h"

#include <fstream>
#include <sstream>

namespace inkharbor::bench {
namespace {

std::optional<std::vector<std::string>> readLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// One record of RFC 4180 CSV: fields may be quoted, and quoted fields may hold commas, line
// breaks and doubled quotes. Returns false at the end of the input.
bool readRecord(std::istream& in, std::vector<std::string>& fields) {
  fields.clear();
  // Checking for end of input before reading means a final newline does not yield an extra empty
  // record.
  if (in.peek() == std::char_traits<char>::eof()) return false;
  std::string field;
  bool quoted = false;
  for (char c; in.get(c);) {
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (in.peek() == '"') {
        field += '"';
        in.get();
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      break;
    } else if (c != '\r') {
      field += c;
    }
  }
  fields.push_back(std::move(field));
  return true;
}

}  // namespace

std::optional<CorrectedSentences> readJfleg(const std::string& folder) {
  CorrectedSentences data;
  auto source = readLines(folder + "/dev.src");
  if (!source) return std::nullopt;
  data.source = std::move(*source);
  data.references.resize(data.source.size());
  // The files dev.ref0 to dev.ref3 are read in order, so references[i][0] comes from dev.ref0.
  for (int r = 0; r < 4; ++r) {
    auto reference = readLines(folder + "/dev.ref" + std::to_string(r));
    if (!reference || reference->size() != data.source.size()) return std::nullopt;
    for (size_t i = 0; i < reference->size(); ++i) data.references[i].push_back((*reference)[i]);
  }
  return data;
}

std::optional<std::vector<ScoredEssay>> readEllipse(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> fields;
  if (!readRecord(in, fields)) return std::nullopt;
  int overall = -1, text = -1;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i] == "Overall") overall = static_cast<int>(i);
    if (fields[i] == "full_text") text = static_cast<int>(i);
  }
  if (overall < 0 || text < 0) return std::nullopt;
  std::vector<ScoredEssay> essays;
  while (readRecord(in, fields)) {
    // Rows too short to hold both columns are skipped. std::stod throws on an Overall field that
    // does not start with a number.
    if (fields.size() <= static_cast<size_t>(std::max(overall, text))) continue;
    essays.push_back({fields[text], std::stod(fields[overall])});
  }
  return essays;
}

}  // namespace inkharbor::bench
