#include "startup/application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "commands/dispatcher.h"
#include "commands/worker_pool.h"
#include "datadir/data_dir.h"
#include "relay/shared_client.h"
#include "startup/command_bindings.h"
#include "startup/host_window.h"

namespace inkharbor {
namespace {

struct Application {
  CommandLine commandLine;
  Dispatcher dispatcher;
  WorkerPool pool{4};
  std::unique_ptr<HostWindow> window;
};

PostToMain postToMainLoop() {
  return [](std::function<void()> task) {
    auto* held = new std::function<void()>(std::move(task));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        },
        held, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  };
}

std::string webStorageDir() {
  Result<std::filesystem::path> dir = locateDataDir();
  // Without a data directory the page still runs, with preferences kept for this run only.
  return dir ? (dir.value() / "webview").string() : std::string();
}

// Tests that prove the window waits for the page lengthen the fallback; only automation runs,
// which exist for tests alone, may do so.
std::chrono::milliseconds showFallback(const CommandLine& commandLine) {
  const char* configured = std::getenv("INKHARBOR_WRITER_SHOW_FALLBACK_MS");
  if (!commandLine.automation || !configured) return std::chrono::milliseconds(2500);
  return std::chrono::milliseconds(std::strtol(configured, nullptr, 10));
}

void activate(GtkApplication* gtkApp, Application* app) {
  if (app->window) {
    app->window->present();
    return;
  }
  HostWindowOptions options{app->commandLine.automation, webStorageDir(),
                            showFallback(app->commandLine)};
  HostServices services{&app->commandLine, &app->pool, postToMainLoop(), nullptr};
  app->window =
      std::make_unique<HostWindow>(gtkApp, options, app->dispatcher, bindSaveBytes(services));
  services.window = app->window.get();
  bindCommands(app->dispatcher, services);
  app->window->load();
}

}  // namespace

int runApplication(const CommandLine& commandLine) {
  g_set_prgname("inkharbor-writer");
  g_set_application_name("Inkharbor Writer");
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("Inkharbor Writer could not start: the display cannot be opened\n", stderr);
    return 1;
  }
  if (Result<Done> client = createSharedCentreClient(); !client) {
    std::fprintf(stderr, "Inkharbor Writer could not start: an HTTP client: %s\n",
                 client.error().c_str());
    return 1;
  }
  Application app;
  app.commandLine = commandLine;
  GtkApplication* gtkApp = gtk_application_new("uz.inkharbor.writer", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(gtkApp, "activate", G_CALLBACK(activate), &app);
  int status = g_application_run(G_APPLICATION(gtkApp), 0, nullptr);
  g_object_unref(gtkApp);
  app.window.reset();
  return status;
}

}  // namespace inkharbor
