/*
 * Reports a refused start twice: a plain line on standard error with the raw folder path, then a
 * modal GTK error dialog in the language taken from the process environment, with the folder put
 * into its detail text. The call blocks until the dialog is closed, then destroys it.
 */
#include "startup/already_open.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <string>

#include "commands/percent_decode.h"
#include "startup/host_language.h"
#include "startup/host_texts.h"

namespace inkharbor {
namespace {

std::string withFolder(std::string_view text, const std::string& folder) {
  std::string out(text);
  constexpr std::string_view kPlaceholder = "{folder}";
  // Only the first "{folder}" is replaced; a text without one comes back unchanged.
  if (size_t at = out.find(kPlaceholder); at != std::string::npos) {
    out.replace(at, kPlaceholder.size(), folder);
  }
  return out;
}

}  // namespace

void reportAlreadyOpen(const std::filesystem::path& dataDir) {
  std::fprintf(stderr, "Inkharbor Writer is already open with this data folder: %s\n",
               dataDir.c_str());
  AlreadyOpenTexts texts = alreadyOpenTexts(interfaceLanguage(processEnvironment()));
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "%s",
                             std::string(texts.message).c_str());
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(dialog), "%s",
      withFolder(texts.detail, toValidUtf8(dataDir.string())).c_str());
  gtk_dialog_add_button(GTK_DIALOG(dialog), std::string(texts.close).c_str(), GTK_RESPONSE_CLOSE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
  gtk_window_set_title(GTK_WINDOW(dialog), g_get_application_name());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace inkharbor
