#include "selftest/selftest_run.h"

#include <stdlib.h>

#include <algorithm>

namespace inkharbor {
namespace {

// A fresh folder with an unpredictable name under the temporary directory, so that no other
// user can prepare the place the check writes to. Empty when it cannot be made; the library
// check then fails on its own.
std::filesystem::path makeTemporaryFolder(const std::filesystem::path& root) {
  std::error_code ignored;
  std::filesystem::create_directories(root, ignored);
  std::string pattern = (root / "inkharbor-writer-selftest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return root / "inkharbor-writer-selftest-unavailable";
  return pattern;
}

std::string completeBase(std::string base) {
  if (base.empty() || base.back() != '/') base += '/';
  return base;
}

}  // namespace

int runSelftestWith(const std::vector<std::string>& args, const SelftestSetup& setup,
                    std::ostream& out) {
  std::filesystem::path folder = makeTemporaryFolder(setup.temporaryRoot);
  std::string base = completeBase(args.empty() ? kDefaultCentreBase : args[0]);
  std::vector<CheckLine> lines = walkCentre(setup.client, base, setup.timing);
  for (const CheckLine& line : lines) out << formatCheckLine(line);
  CheckLine library = checkLibraryRoundTrip(folder, setup.library);
  out << formatCheckLine(library);
  lines.push_back(library);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  bool passed = std::all_of(lines.begin(), lines.end(), [](const CheckLine& l) { return l.ok; });
  out << (passed ? "selftest passed\n" : "selftest FAILED\n");
  out.flush();
  return passed ? 0 : 1;
}

}  // namespace inkharbor
