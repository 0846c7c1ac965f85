#pragma once
// Replaces a file's content in one step, so that any reader (this process, another one, or the
// next start after a crash or a power cut) sees either the old content or the new, never a mix.

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "commands/result.h"

namespace inkharbor {

// The temporary file beside `target`: its extension replaced by the process id and ".tmp"
// (writer-library.json becomes writer-library.4711.tmp). Different processes never share one.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target, pid_t pid);

// Writes `bytes` to the temporary file (0600), flushes it to the device, renames it onto
// `target` and flushes the folder so the rename itself is durable. The target ends with
// permission bits 0600. On failure the previous target is untouched and the temporary file
// is removed.
Result<Done> replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace inkharbor
