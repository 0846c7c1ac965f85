#pragma once
// The interface language for what the host shows before the page exists. The writer's own
// choice lives in the page's preferences, out of the host's reach, so the host follows the
// desktop's locale where it names one of the interface languages.

#include <string_view>

#include "datadir/data_dir.h"

namespace inkharbor {

// "uz", "ru" or "en": the first of the languages in LANGUAGE (a colon-separated list), then the
// locale of LC_ALL, LC_MESSAGES or LANG (the first one set), that is one of them; otherwise
// "uz", the interface's default.
std::string_view interfaceLanguage(const EnvLookup& env);

}  // namespace inkharbor
