/*
 * Picks "uz", "ru" or "en" through the given environment lookup. Each locale name is cut at its
 * first '_', '.', '@' or '-' and compared whole, so "english" matches nothing.
 */
#include "startup/host_language.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace inkharbor {
namespace {

constexpr std::array<std::string_view, 3> kLanguages{"uz", "ru", "en"};

// The interface language a locale name such as "ru_RU.UTF-8" or "uz@latin" names, if any.
std::string_view languageOfLocale(std::string_view locale) {
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  for (std::string_view language : kLanguages) {
    if (code == language) return language;
  }
  return {};
}

}  // namespace

std::string_view interfaceLanguage(const EnvLookup& env) {
  std::string list = env("LANGUAGE").value_or("");
  // Entries naming no known language, such as "de" or an empty one from "::", are skipped.
  for (size_t start = 0; start <= list.size();) {
    size_t end = std::min(list.find(':', start), list.size());
    std::string_view found = languageOfLocale(std::string_view(list).substr(start, end - start));
    if (!found.empty()) return found;
    start = end + 1;
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> locale = env(variable);
    if (!locale || locale->empty()) continue;
    std::string_view found = languageOfLocale(*locale);
    // The first non-empty variable decides alone: LC_ALL=de_DE gives "uz" even when LANG names
    // "ru".
    return found.empty() ? kLanguages[0] : found;
  }
  return kLanguages[0];
}

}  // namespace inkharbor
