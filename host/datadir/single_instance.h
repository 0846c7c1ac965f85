#pragma once
// One running instance per data directory. Two processes that each hold the library in memory
// would overwrite each other's documents, so a second start on the same directory hands its
// document to the first one and ends. Uses GApplication's uniqueness on the session bus; a
// start that cannot reach the first one there is stopped by the data directory's lock
// (datadir/data_dir_lock.h) instead.

#include <gio/gio.h>

#include <functional>
#include <optional>
#include <string>

namespace inkharbor {

enum class InstanceRole {
  // This process owns the data directory (or there is no bus to ask): run normally.
  Primary,
  // Another process owns it and has been handed the document: end with status 0.
  HandedOver,
  // Registration failed; the caller should run as an unregistered application.
  Unregistered,
};

// Registers `app` (created with G_APPLICATION_HANDLES_OPEN) and, when another instance owns
// its identifier, sends that instance the document to open, or asks it to come to the front.
InstanceRole claimInstance(GApplication* app, const std::optional<std::string>& openPath);

// Calls `open` on the main thread with each absolute path another start hands over.
void onDocumentsHandedOver(GApplication* app, std::function<void(const std::string&)> open);

}  // namespace inkharbor
