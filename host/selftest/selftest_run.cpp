#include "selftest/selftest_run.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>

#include "files/system_error.h"

namespace inkharbor {
namespace {

// A fresh folder with an unpredictable name under the temporary directory, so that no other
// user can prepare the place the check writes to. The temporary directory itself must exist:
// making one where TMPDIR points would leave folders wherever a mistyped variable names.
Result<std::filesystem::path> makeTemporaryFolder(const std::filesystem::path& root) {
  std::string pattern = (root / "inkharbor-writer-selftest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    return fail("no temporary folder in " + root.string() + ": " + describeErrno(errno));
  }
  return std::filesystem::path(pattern);
}

std::string completeBase(std::string base) {
  if (base.empty() || base.back() != '/') base += '/';
  return base;
}

}  // namespace

std::filesystem::path systemTemporaryRoot() {
  const char* configured = std::getenv("TMPDIR");
  return configured && *configured ? configured : "/tmp";
}

int runSelftestWith(const std::vector<std::string>& args, const SelftestSetup& setup,
                    std::ostream& out) {
  Result<std::filesystem::path> folder = makeTemporaryFolder(setup.temporaryRoot);
  std::string base = completeBase(args.empty() ? kDefaultCentreBase : args[0]);
  std::vector<CheckLine> lines = walkCentre(setup.client, base, setup.timing);
  for (const CheckLine& line : lines) out << formatCheckLine(line);
  CheckLine library = folder ? checkLibraryRoundTrip(folder.value(), setup.library)
                             : libraryCheckNotRun(folder.error());
  out << formatCheckLine(library);
  lines.push_back(library);
  std::error_code ignored;
  if (folder) std::filesystem::remove_all(folder.value(), ignored);
  bool passed = std::all_of(lines.begin(), lines.end(), [](const CheckLine& l) { return l.ok; });
  out << (passed ? "selftest passed\n" : "selftest FAILED\n");
  out.flush();
  return passed ? 0 : 1;
}

}  // namespace inkharbor
