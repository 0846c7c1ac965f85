#pragma once
// The texts the host shows on its own, before the page exists. They are taken from the page's
// catalogs when the program is built (tools/host-texts.mjs), in each interface language.

#include <string_view>

namespace inkharbor {

struct AlreadyOpenTexts {
  std::string_view message;
  // Holds "{folder}" where the data folder's path goes.
  std::string_view detail;
  std::string_view close;
};

// The texts in `language` ("uz", "ru" or "en"); for any other, in Uzbek, the interface's own
// default.
AlreadyOpenTexts alreadyOpenTexts(std::string_view language);

}  // namespace inkharbor
