#pragma once
// Whole-file reads and direct writes with the system's own failure texts. Exports and linked
// manuscripts are written in place through these; the library uses its atomic replacement.

#include <filesystem>
#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor {

// The failure text of a read whose bytes are not UTF-8.
inline constexpr const char* kNotUtf8 = "stream did not contain valid UTF-8";

bool isValidUtf8(std::string_view bytes);

// The whole file, opened with symbolic links followed.
Result<std::string> readFileBytes(const std::filesystem::path& path);

// The whole file, refused with `kNotUtf8` when it is not UTF-8 text.
Result<std::string> readUtf8File(const std::filesystem::path& path);

// Writes every byte to an open descriptor, continuing after short writes.
Result<Done> writeAll(int fd, std::string_view bytes);

// Creates the file if missing (0666 before the file-creation mask) or truncates it, then
// writes all bytes. Not atomic: a failure part-way can leave a shortened file.
Result<Done> writeFileDirect(const std::filesystem::path& path, std::string_view bytes);

}  // namespace inkharbor
