#pragma once
// The commands that go through a native dialog: saving an export or a manuscript, and opening
// a manuscript. The dialog runs on the main thread; reading and writing the file run on the
// worker pool; the answer comes back on the main thread.

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "commands/dispatcher.h"
#include "commands/save_bytes_request.h"
#include "commands/worker_pool.h"

namespace inkharbor {

struct DialogCommandContext {
  WorkerPool* pool;
  PostToMain postToMain;
  // The window the dialogs belong to; may answer null.
  std::function<GtkWindow*()> parent;
};

// A save asks for the same things whether its content came as text or as a raw body.
using SaveFileRequest = SaveBytesRequest;

// `save_text` and `save_bytes`: "unknown_kind" before any dialog; the written path, or null
// when the user cancelled.
void saveWithDialog(const DialogCommandContext& context, SaveFileRequest request, Reply reply);

// `open_writer`: the manuscript read of the chosen file, or null when the user cancelled.
void openManuscriptWithDialog(const DialogCommandContext& context, const std::string& title,
                              const std::string& label, Reply reply);

}  // namespace inkharbor
