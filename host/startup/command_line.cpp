/*
 * Reads argv into a CommandLine and picks the document to open. Flags count wherever they appear,
 * and "--selftest" also takes up to the next two arguments, whatever they are.
 */
#include "startup/command_line.h"

#include <sys/stat.h>

#include <algorithm>

namespace inkharbor {
namespace {

bool hasWriterExtension(const std::string& arg) {
  // Only a dot after the last slash counts, so "notes.d/draft" has no extension. Only ASCII
  // letters are lowered: "a.WRITER" matches.
  size_t dot = arg.rfind('.');
  size_t slash = arg.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string extension = arg.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  return extension == "writer";
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

CommandLine readCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) line.args.emplace_back(argv[i]);
  auto selftest = std::find(line.args.begin(), line.args.end(), "--selftest");
  if (selftest != line.args.end()) {
    line.selftest = true;
    auto first = selftest + 1;
    // Capped at the arguments left: a trailing "--selftest" gets an empty list.
    auto last = first + std::min<std::ptrdiff_t>(2, line.args.end() - first);
    line.selftestArgs.assign(first, last);
  }
  line.automation =
      std::find(line.args.begin(), line.args.end(), "--automation") != line.args.end();
  return line;
}

std::optional<std::string> findOpenPath(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (hasWriterExtension(arg) && isRegularFile(arg)) return arg;
  }
  return std::nullopt;
}

}  // namespace inkharbor
