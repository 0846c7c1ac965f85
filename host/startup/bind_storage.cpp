// Binds the commands of the data directory, the library, document files and the desktop
// opener to the code that performs them.

#include <memory>

#include "datadir/boot_record.h"
#include "files/browser_url.h"
#include "files/desktop_opener.h"
#include "files/dialog_commands.h"
#include "files/manuscript_file.h"
#include "library/library_store.h"
#include "startup/command_bindings.h"

namespace inkharbor {
namespace {

// Throws if the argument is missing or not a string. The reference points into args and is valid
// only while args lives.
const std::string& stringArg(const JsonValue& args, const char* name) {
  return args.at(name).get_ref<const std::string&>();
}

// Command answer for an action: JSON null on success, the error message otherwise.
Answer nullOr(const Result<Done>& done) {
  if (!done) return fail(done.error());
  return JsonValue(nullptr);
}

// Dialogs belong to the application's window, whichever window object is current.
GtkWindow* applicationWindow() {
  // Dialogs get no parent window when there is no default application or it is not a
  // GtkApplication.
  GApplication* app = g_application_get_default();
  return GTK_IS_APPLICATION(app) ? gtk_application_get_active_window(GTK_APPLICATION(app))
                                 : nullptr;
}

DialogCommandContext dialogContext(const HostServices& services) {
  // The window is passed as a function, so each dialog gets whichever window is active when it
  // opens.
  return DialogCommandContext{services.pool, services.postToMain, applicationWindow};
}

Answer boot(const CommandLine& commandLine) {
  // Built from the process environment and the unchanged arguments; a failure becomes the
  // command's error.
  Result<nlohmann::ordered_json> record = bootRecord(processEnvironment(), commandLine.args);
  if (!record) return fail(record.error());
  return std::move(record).value();
}

Answer openDataDir() {
  Result<std::filesystem::path> dir = locateDataDir();
  if (!dir) return fail(dir.error());
  // The folder goes to the desktop's default handler as a file URI built from its path.
  return nullOr(openWithDefaultHandler(fileUriFor(dir.value().string())));
}

Answer openUrl(const std::string& url) {
  // Only an address that browserUrl accepts reaches the opener; a refusal is answered as the
  // error.
  Result<std::string> address = browserUrl(url);
  if (!address) return fail(address.error());
  return nullOr(openWithDefaultHandler(address.value()));
}

void bindLibrary(Dispatcher& dispatcher) {
  // One store for the whole run: it remembers which library file it last wrote.
  auto store = std::make_shared<LibraryStore>();
  // Each closure holds the store through a shared_ptr, so it lives as long as any of the three
  // bindings.
  dispatcher.bindImmediate("library_load", [store](const JsonValue&) -> Answer {
    Result<std::optional<std::string>> text = store->load();
    if (!text) return fail(text.error());
    // No text from load is answered as JSON null, a text as a JSON string.
    return text.value() ? JsonValue(std::move(*text.value())) : JsonValue(nullptr);
  });
  dispatcher.bindImmediate("library_save", [store](const JsonValue& args) -> Answer {
    return nullOr(store->save(stringArg(args, "contents")));
  });
  dispatcher.bindImmediate("library_keep_aside", [store](const JsonValue&) -> Answer {
    Result<std::optional<std::string>> kept = store->keepAside();
    if (!kept) return fail(kept.error());
    return kept.value() ? JsonValue(*kept.value()) : JsonValue(nullptr);
  });
}

void bindFiles(Dispatcher& dispatcher, const HostServices& services) {
  DialogCommandContext context = dialogContext(services);
  // Deferred: the answer goes through reply when the dialog finishes. A missing or mistyped field
  // throws before any dialog opens.
  dispatcher.bindDeferred("save_text", [context](const JsonValue& args, Reply reply) {
    saveWithDialog(context,
                   SaveFileRequest{stringArg(args, "kind"), stringArg(args, "name"),
                                   stringArg(args, "title"), stringArg(args, "label"),
                                   args.at("reveal").get<bool>(), stringArg(args, "text")},
                   std::move(reply));
  });
  dispatcher.bindDeferred("open_writer", [context](const JsonValue& args, Reply reply) {
    openManuscriptWithDialog(context, stringArg(args, "title"), stringArg(args, "label"),
                             std::move(reply));
  });
  dispatcher.bindImmediate("read_writer", [](const JsonValue& args) -> Answer {
    Result<JsonValue> read = readManuscript(stringArg(args, "path"));
    if (!read) return fail(read.error());
    return std::move(read).value();
  });
  dispatcher.bindImmediate("write_linked", [](const JsonValue& args) -> Answer {
    return nullOr(writeLinkedManuscript(stringArg(args, "path"), stringArg(args, "text")));
  });
}

void bindDesktop(Dispatcher& dispatcher) {
  dispatcher.bindImmediate("reveal", [](const JsonValue& args) -> Answer {
    return nullOr(revealInFileManager(stringArg(args, "path")));
  });
  dispatcher.bindImmediate(
      "open_url", [](const JsonValue& args) -> Answer { return openUrl(stringArg(args, "url")); });
  dispatcher.bindImmediate("open_data_dir",
                           [](const JsonValue&) -> Answer { return openDataDir(); });
}

}  // namespace

void bindStorageCommands(Dispatcher& dispatcher, const HostServices& services) {
  const CommandLine* commandLine = services.commandLine;
  // Only a pointer is captured, so the CommandLine must outlive the dispatcher's bindings.
  dispatcher.bindImmediate("boot", [commandLine](const JsonValue&) { return boot(*commandLine); });
  bindLibrary(dispatcher);
  bindFiles(dispatcher, services);
  bindDesktop(dispatcher);
}

SaveBytesHandler bindSaveBytes(const HostServices& services) {
  DialogCommandContext context = dialogContext(services);
  // Handed to the window directly: it takes a SaveBytesRequest as given, not JSON arguments.
  return [context](SaveBytesRequest request, Reply reply) {
    saveWithDialog(context, std::move(request), std::move(reply));
  };
}

}  // namespace inkharbor
