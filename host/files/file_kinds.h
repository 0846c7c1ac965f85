#pragma once
// The kinds of file the host writes through a save dialog, and the path rules that decide
// which file a command may touch.

#include <optional>
#include <string>
#include <string_view>

namespace inkharbor {

inline constexpr const char* kManuscriptExtension = "writer";

// "txt", "html", "writer" and "pdf" map to themselves; anything else, including other letter
// cases, is not a kind.
std::optional<std::string_view> extensionForKind(std::string_view kind);

// The chosen path unchanged when its extension already is `extension` in any ASCII letter
// case; otherwise the path with "." and the extension appended (essay.md becomes essay.md.txt).
std::string withKindExtension(const std::string& path, std::string_view extension);

// An absolute path whose extension is "writer" in any ASCII letter case.
bool isManuscriptPath(const std::string& path);

}  // namespace inkharbor
