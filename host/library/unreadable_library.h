#pragma once
// A library file that exists but cannot be read as a library (the user may not read it, it is
// not UTF-8, not JSON, JSON that holds no list or object, or anything else that makes the page
// start empty) would be replaced by the page's first save. Before that happens the file is kept
// aside under a name of its own, so whatever it held can still be recovered by hand.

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

// True when the file at `library` reads as UTF-8 text holding one JSON object or array, as far
// as the host can tell without interpreting the library's fields.
bool isReadableLibrary(const std::filesystem::path& library);

// Keeps the file at `library` beside it under the unreadable name (with "-2", "-3" and so on
// added when that name is taken), never replacing anything: as a second name for the same file,
// else as a copy, else by moving it to that name, which needs nothing but the folder and so
// also keeps a file the user may not read. Answers where the file was kept.
Result<std::filesystem::path> keepLibraryAside(const std::filesystem::path& library,
                                               std::string_view localDateTime);

}  // namespace inkharbor
