#pragma once
// The practice centre's command line.

#include <string>
#include <vector>

#include "assessment_store.h"
#include "commands/result.h"
#include "service.h"

namespace inkharbor::centre {

inline constexpr int kDefaultPort = 8791;

struct CentreOptions {
  int port = kDefaultPort;
  // British and American English: the spellings of both are right.
  std::vector<std::string> dictionaries{"/usr/share/hunspell/en_GB", "/usr/share/hunspell/en_US"};
  // The commonest words of both, which rank likely spelling corrections.
  std::vector<std::string> commonWords{"/usr/share/dict/british-english-small",
                                       "/usr/share/dict/american-english-small"};
  // The link grammar parser's dictionary: a language name or a dictionary's folder.
  std::string grammarDictionary = "en";
  LifecycleSettings lifecycle;
  Faults faults;
  bool silent = false;
  bool help = false;
};

Result<CentreOptions> parseOptions(const std::vector<std::string>& args);

extern const char kUsage[];

}  // namespace inkharbor::centre
