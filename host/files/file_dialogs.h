#pragma once
// The native save and open dialogs. They live on the main thread and never block it: each one
// answers through a callback once the user has chosen or cancelled.

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

#include "commands/result.h"

namespace inkharbor {

struct DialogRequest {
  std::string title;
  // The display name of the dialog's one file-type filter, which shows "*." + extension.
  std::string filterLabel;
  std::string extension;
  // For save dialogs: the proposed file name, extension included.
  std::string suggestedName;
};

// The chosen local path, nullopt when the user cancelled, or a failure text when the chosen
// location is not a local file.
using DialogAnswer = std::function<void(Result<std::optional<std::string>>)>;

// Asks before an existing file is chosen.
void showSaveDialog(GtkWindow* parent, const DialogRequest& request, DialogAnswer answer);

// Lets the user choose one existing file.
void showOpenDialog(GtkWindow* parent, const DialogRequest& request, DialogAnswer answer);

// "Inkharbor Writer" inside the user's Documents folder, created if missing; nullopt when no
// Documents folder is defined or the folder cannot be created.
std::optional<std::string> dialogStartFolder();

}  // namespace inkharbor
