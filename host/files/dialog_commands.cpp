/*
 * Connects the dialog commands to the dialogs, the file helpers and the worker pool. Dialog
 * callbacks arrive on the main thread; each one passes failures through, answers JSON null on
 * cancel, and otherwise queues the file work with answerFromPool. That work runs on a pool thread,
 * and its Answer is posted back so that `reply` is only ever called on the main thread. A save
 * turns the kind into an extension before any dialog is shown, and appends that extension to the
 * chosen path when it is missing.
 */
#include "files/dialog_commands.h"

#include <memory>

#include "commands/percent_decode.h"
#include "files/clean_file_name.h"
#include "files/desktop_opener.h"
#include "files/file_dialogs.h"
#include "files/file_io.h"
#include "files/file_kinds.h"
#include "files/manuscript_file.h"

namespace inkharbor {
namespace {

// Runs `work` on the pool and hands its answer to `reply` on the main thread.
void answerFromPool(const DialogCommandContext& context, std::function<Answer()> work,
                    Reply reply) {
  // Copied out because the pool task runs later and must not hold a reference to `context`.
  PostToMain postToMain = context.postToMain;
  context.pool->submit([work = std::move(work), reply = std::move(reply), postToMain]() mutable {
    // work() runs on the pool thread; its result is handed to the main thread inside a shared_ptr
    // and moved into `reply` there.
    auto answer = std::make_shared<Answer>(work());
    postToMain([answer, reply = std::move(reply)] { reply(std::move(*answer)); });
  });
}

Answer writeChosenFile(const std::string& path, const std::string& bytes, bool reveal) {
  // Success answers the written path as a JSON string, converted to valid UTF-8 because path bytes
  // need not be.
  if (Result<Done> written = writeFileDirect(path, bytes); !written) return fail(written.error());
  // The file is saved either way; a file manager that cannot show it is not worth a failure.
  if (reveal) (void)revealInFileManager(path);
  return nlohmann::ordered_json(toValidUtf8(path));
}

}  // namespace

void saveWithDialog(const DialogCommandContext& context, SaveFileRequest request, Reply reply) {
  std::optional<std::string_view> extension = extensionForKind(request.kind);
  if (!extension) {
    reply(fail("unknown_kind"));
    return;
  }
  // The filter label comes from request.label; for name "My: Essay?" and kind "txt", the suggested
  // name is "My Essay.txt".
  DialogRequest dialog{request.title, request.label, std::string(*extension),
                       cleanFileName(request.name) + "." + std::string(*extension)};
  // Shared so that the dialog callback and then the pool task reach the bytes without copying
  // them.
  auto shared = std::make_shared<SaveFileRequest>(std::move(request));
  showSaveDialog(
      context.parent(), dialog,
      [context, shared, extension = dialog.extension,
       reply = std::move(reply)](Result<std::optional<std::string>> chosen) mutable {
        if (!chosen) return reply(fail(chosen.error()));
        if (!chosen.value()) return reply(nlohmann::ordered_json(nullptr));
        // A typed "notes" becomes "notes.txt"; "Notes.TXT" stays as it is.
        std::string path = withKindExtension(*chosen.value(), extension);
        answerFromPool(
            context,
            [shared, path] { return writeChosenFile(path, shared->bytes, shared->reveal); },
            std::move(reply));
      });
}

void openManuscriptWithDialog(const DialogCommandContext& context, const std::string& title,
                              const std::string& label, Reply reply) {
  // An open dialog has no suggested name; its filter shows "*.writer".
  DialogRequest dialog{title, label, kManuscriptExtension, ""};
  showOpenDialog(
      context.parent(), dialog,
      [context, reply = std::move(reply)](Result<std::optional<std::string>> chosen) mutable {
        if (!chosen) return reply(fail(chosen.error()));
        if (!chosen.value()) return reply(nlohmann::ordered_json(nullptr));
        std::string path = *chosen.value();
        answerFromPool(
            context,
            [path]() -> Answer {
              // readManuscript applies the path rule and the size limit before it reads anything.
              Result<nlohmann::ordered_json> read = readManuscript(path);
              if (!read) return fail(read.error());
              return std::move(read).value();
            },
            std::move(reply));
      });
}

}  // namespace inkharbor
