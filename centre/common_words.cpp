#include "common_words.h"

#include <fstream>

namespace inkharbor::centre {

CommonWords::CommonWords(const std::vector<std::string>& lists) {
  for (const std::string& path : lists) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      // Names are listed with their capital; only lower-case words are everyday words.
      if (line.empty() || !(line[0] >= 'a' && line[0] <= 'z')) continue;
      words_.insert(line);
    }
  }
}

}  // namespace inkharbor::centre
