#pragma once
// A library file that exists but is not UTF-8 JSON cannot be loaded, so the page starts empty
// and its first autosave would replace the file. Before that happens the file is kept aside
// under a name of its own, so whatever it held can still be recovered by hand.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor {

// What the system knows of a file without reading it. A save compares it with the file it
// last wrote or checked: an unchanged identity means the content need not be read again.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  off_t size;
  long modifiedSeconds;
  long modifiedNanoseconds;
  bool operator==(const FileIdentity&) const = default;
};

// nullopt when the file's status cannot be read (normally: there is no such file).
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

// "writer-library.unreadable-2025-03-14T09-30-05.json".
std::string unreadableLibraryName(std::string_view localDateTime);

// True when the file at `library` reads as UTF-8 text holding one JSON value.
bool isReadableLibrary(const std::filesystem::path& library);

// Keeps the unreadable file at `library` beside it under the unreadable name (with "-2", "-3"
// and so on added when that name is taken), never replacing anything. Fails when the file
// cannot be kept, so that the caller does not overwrite it.
Result<Done> keepLibraryAside(const std::filesystem::path& library, std::string_view localDateTime);

}  // namespace inkharbor
