/*
 * Builds a GtkFileChooserNative with one extension filter, starting in Documents/Inkharbor Writer
 * when that folder can be made. Each show allocates a PendingDialog that holds the dialog's
 * reference and the callback, and passes it as the data of the "response" signal. onResponse takes
 * that allocation back, turns the response into a path, nullopt or failure, and schedules the
 * dialog's release on an idle callback. Only then does it call the answer.
 */
#include "files/file_dialogs.h"

#include <memory>

namespace inkharbor {
namespace {

constexpr const char* kStartFolderName = "Inkharbor Writer";

// Lives from show until onResponse, which deletes it.
struct PendingDialog {
  GtkFileChooserNative* dialog;
  DialogAnswer answer;
};

// gtk_file_chooser_get_file returns a new reference; g_file_get_path is null for a non-local
// location, which becomes the failure text.
Result<std::optional<std::string>> chosenPath(GtkFileChooser* chooser) {
  GFile* file = gtk_file_chooser_get_file(chooser);
  char* path = file ? g_file_get_path(file) : nullptr;
  if (file) g_object_unref(file);
  if (!path) return fail("the chosen location is not a local file");
  std::string chosen(path);
  g_free(path);
  return std::optional<std::string>(std::move(chosen));
}

void onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Takes back the allocation made in show, so it is freed when this handler returns.
  std::unique_ptr<PendingDialog> pending(static_cast<PendingDialog*>(data));
  // Any response other than accept, including closing the window, counts as cancelled.
  Result<std::optional<std::string>> answer = std::optional<std::string>();
  if (response == GTK_RESPONSE_ACCEPT) answer = chosenPath(GTK_FILE_CHOOSER(dialog));
  // The dialog is released on the next turn of the loop, outside its own signal.
  g_idle_add(
      [](gpointer native) -> gboolean {
        g_object_unref(native);
        return G_SOURCE_REMOVE;
      },
      pending->dialog);
  // The idle source still holds the dialog pointer, so the dialog outlives this call.
  pending->answer(std::move(answer));
}

void addFilter(GtkFileChooser* chooser, const DialogRequest& request) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, request.filterLabel.c_str());
  // For extension "writer" the pattern is "*.writer".
  gtk_file_filter_add_pattern(filter, ("*." + request.extension).c_str());
  gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  gtk_file_chooser_set_filter(chooser, filter);
}

void show(GtkWindow* parent, GtkFileChooserAction action, const DialogRequest& request,
          DialogAnswer answer) {
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(request.title.c_str(), parent, action, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  addFilter(chooser, request);
  if (std::optional<std::string> folder = dialogStartFolder()) {
    gtk_file_chooser_set_current_folder(chooser, folder->c_str());
  }
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    // A save asks before replacing an existing file and proposes the suggested name.
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_current_name(chooser, request.suggestedName.c_str());
  }
  // Freed in onResponse once the user answers.
  auto* pending = new PendingDialog{dialog, std::move(answer)};
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

void showSaveDialog(GtkWindow* parent, const DialogRequest& request, DialogAnswer answer) {
  show(parent, GTK_FILE_CHOOSER_ACTION_SAVE, request, std::move(answer));
}

void showOpenDialog(GtkWindow* parent, const DialogRequest& request, DialogAnswer answer) {
  show(parent, GTK_FILE_CHOOSER_ACTION_OPEN, request, std::move(answer));
}

std::optional<std::string> dialogStartFolder() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  // A null or empty Documents path gives no start folder.
  if (!documents || !*documents) return std::nullopt;
  char* folder = g_build_filename(documents, kStartFolderName, nullptr);
  std::optional<std::string> result;
  // g_mkdir_with_parents also returns 0 for an existing folder; 0777 applies before the umask.
  if (g_mkdir_with_parents(folder, 0777) == 0) result = folder;
  g_free(folder);
  return result;
}

}  // namespace inkharbor
