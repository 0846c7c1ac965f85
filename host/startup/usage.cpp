/*
 * Holds the command-line help text, and decides from the arguments whether the help text or the
 * version line was asked for.
 */
#include "startup/usage.h"

#include <algorithm>

#include "datadir/boot_record.h"

namespace inkharbor {

const char kUsage[] =
    "Usage: inkharbor-writer [FILE.writer]\n"
    "       inkharbor-writer --selftest [CENTRE-URL]\n"
    "       inkharbor-writer --help | --version\n"
    "\n"
    "Practise the writing papers of English exams in a calm manuscript editor, keep\n"
    "every draft in a local library and have it assessed by your education centre.\n"
    "\n"
    "  FILE.writer         open this manuscript; a window already open opens it instead\n"
    "  --selftest [URL]    check writing the library and the centre's assessment\n"
    "                      service at URL (default http://127.0.0.1:8791/api/v1/),\n"
    "                      print one line per check and exit with 0 when every check\n"
    "                      passed, 1 otherwise\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Environment:\n"
    "  INKHARBOR_WRITER_DIR      the data directory, in place of\n"
    "                            $XDG_DATA_HOME/uz.inkharbor.writer\n"
    "  INKHARBOR_CENTRE_ADDRESS  a centre address to use while none is set in Settings\n";

std::optional<std::string> informationAskedFor(const std::vector<std::string>& args) {
  // The match is against whole arguments at any position. So "-h" and "--help=1" do not count.
  auto asked = [&](const char* option) {
    return std::find(args.begin(), args.end(), option) != args.end();
  };
  // Help is checked first, so "--version --help" prints the help.
  if (asked("--help")) return std::string(kUsage);
  if (asked("--version")) return std::string("Inkharbor Writer ") + kAppVersion + "\n";
  return std::nullopt;
}

}  // namespace inkharbor
