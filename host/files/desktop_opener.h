#pragma once
// Hands things to the desktop: a web address or folder to the default handler, and a file to
// the file manager to be shown selected.

#include <string>

#include "commands/result.h"

namespace inkharbor {

// Starts the default handler for `uri` and returns without waiting for it.
Result<Done> openWithDefaultHandler(const std::string& uri);

// The file URI of a path; a relative path is taken from the working directory.
std::string fileUriFor(const std::string& path);

// Shows an existing file selected in the file manager through the freedesktop FileManager1
// service. Where no file manager offers that service, opens the folder that holds the file.
Result<Done> revealInFileManager(const std::string& path);

}  // namespace inkharbor
