#include "startup/application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "commands/dispatcher.h"
#include "commands/percent_decode.h"
#include "commands/worker_pool.h"
#include "datadir/data_dir.h"
#include "datadir/data_dir_lock.h"
#include "datadir/instance_id.h"
#include "datadir/single_instance.h"
#include "relay/shared_client.h"
#include "startup/already_open.h"
#include "startup/command_bindings.h"
#include "startup/host_window.h"

namespace inkharbor {
namespace {

struct Application {
  CommandLine commandLine;
  Dispatcher dispatcher;
  WorkerPool pool{4};
  std::unique_ptr<HostWindow> window;
  // Documents handed over that the page has not taken yet: it was still loading, or its
  // listener was not there when they were offered.
  bool pageLoaded = false;
  std::vector<std::string> handedOver;
  bool retryScheduled = false;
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

void dispatchWaiting(Application* app);

// How long a document the page did not take waits before it is offered again.
constexpr guint kRetryMilliseconds = 250;

struct Offer {
  Application* app;
  std::string path;
};

// The page takes a handed-over document by cancelling the event; one it did not take (its
// scripts have not run yet, or a new page is loading) goes back to wait for the next offer.
void onOffered(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Offer> offer(static_cast<Offer*>(data));
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  bool taken = value && jsc_value_is_boolean(value) && !jsc_value_to_boolean(value);
  if (value) g_object_unref(value);
  g_clear_error(&error);
  if (taken) return;
  Application* app = offer->app;
  app->handedOver.push_back(std::move(offer->path));
  if (app->retryScheduled) return;
  app->retryScheduled = true;
  g_timeout_add(
      kRetryMilliseconds,
      [](gpointer data) -> gboolean {
        auto* app = static_cast<Application*>(data);
        app->retryScheduled = false;
        dispatchWaiting(app);
        return G_SOURCE_REMOVE;
      },
      app);
}

void offerDocument(Application* app, WebKitWebView* view, std::string path) {
  std::string detail = nlohmann::json(toValidUtf8(path)).dump();
  // dispatchEvent answers false when a listener cancelled the event, that is, took the path.
  std::string event =
      "new CustomEvent('inkharbor:open-document', {detail: " + detail + ", cancelable: true})";
  std::string script = "window.dispatchEvent(" + event + ")";
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                      onOffered, new Offer{app, std::move(path)});
}

// Offers the page every waiting document, once it has loaded; until then they stay here.
void dispatchWaiting(Application* app) {
  WebKitWebView* view = app->window ? app->window->view() : nullptr;
  if (!view || !app->pageLoaded) return;
  std::vector<std::string> waiting = std::move(app->handedOver);
  app->handedOver.clear();
  for (std::string& path : waiting) offerDocument(app, view, std::move(path));
}

// The page listens for handed-over documents from the moment its scripts have run, which is
// before its load finishes; a document handed over earlier waits here until then.
void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, Application* app) {
  if (event == WEBKIT_LOAD_STARTED) app->pageLoaded = false;
  if (event != WEBKIT_LOAD_FINISHED) return;
  app->pageLoaded = true;
  dispatchWaiting(app);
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
  // The application outlives the web view, so the handler never sees a destroyed one.
  g_signal_connect(app->window->view(), "load-changed", G_CALLBACK(onLoadChanged), app);
  app->window->load();
}

// Another start on the same data directory handed over a document: bring the window to the
// front and let the page open it, or keep it until the page can.
void openHandedOver(GtkApplication* gtkApp, Application* app, const std::string& path) {
  if (!app->window) activate(gtkApp, app);
  app->window->present();
  app->handedOver.push_back(path);
  dispatchWaiting(app);
}

// Ordinary starts share one instance per data directory. Automation runs are exempt: tests
// start several of them side by side. Without a data directory there is nothing to share.
std::optional<std::string> uniqueApplicationId(const CommandLine& commandLine) {
  if (commandLine.automation) return std::nullopt;
  Result<std::filesystem::path> dir = locateDataDir();
  if (!dir) return std::nullopt;
  return instanceApplicationId(dir.value());
}

// Takes the data directory's lock for the rest of the run. Fails only when another process
// holds it: a start that the session bus did not hand over to that process (there is no bus,
// or the other process runs on another one) must not open the same library a second time.
// Automation runs take the lock when it is free, so that an ordinary start beside one is
// refused, but never wait for it: tests start several of them side by side.
bool holdDataDirectory(const CommandLine& commandLine) {
  Result<std::filesystem::path> dir = locateDataDir();
  if (!dir) return true;
  if (lockDataDir(dir.value()) != DataDirLock::HeldElsewhere || commandLine.automation) {
    return true;
  }
  reportAlreadyOpen(dir.value());
  return false;
}

GtkApplication* newApplication(const std::optional<std::string>& uniqueId) {
  if (!uniqueId) return gtk_application_new(kApplicationId, G_APPLICATION_NON_UNIQUE);
  return gtk_application_new(uniqueId->c_str(), G_APPLICATION_HANDLES_OPEN);
}

}  // namespace

int runApplication(const CommandLine& commandLine) {
  g_set_prgname("inkharbor-writer");
  g_set_application_name("Inkharbor Writer");
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("Inkharbor Writer could not start: the display cannot be opened\n", stderr);
    return 1;
  }
  // The installed icon carries the application's id as its name; task bars and window
  // switchers show it for the window.
  gtk_window_set_default_icon_name(kApplicationId);
  if (Result<Done> client = createSharedCentreClient(); !client) {
    std::fprintf(stderr, "Inkharbor Writer could not start: an HTTP client: %s\n",
                 client.error().c_str());
    return 1;
  }
  Application app;
  app.commandLine = commandLine;
  std::optional<std::string> uniqueId = uniqueApplicationId(commandLine);
  GtkApplication* gtkApp = newApplication(uniqueId);
  if (uniqueId) {
    InstanceRole role = claimInstance(G_APPLICATION(gtkApp), findOpenPath(commandLine.args));
    // The handed-over application is left to the process's end: finalizing it would warn
    // about a D-Bus unregistration that only a primary instance makes.
    if (role == InstanceRole::HandedOver) return 0;
    if (role == InstanceRole::Unregistered) {
      g_object_unref(gtkApp);
      gtkApp = newApplication(std::nullopt);
    } else {
      onDocumentsHandedOver(G_APPLICATION(gtkApp), [gtkApp, &app](const std::string& path) {
        openHandedOver(gtkApp, &app, path);
      });
    }
  }
  if (!holdDataDirectory(commandLine)) {
    g_object_unref(gtkApp);
    return 1;
  }
  g_signal_connect(gtkApp, "activate", G_CALLBACK(activate), &app);
  int status = g_application_run(G_APPLICATION(gtkApp), 0, nullptr);
  g_object_unref(gtkApp);
  app.window.reset();
  return status;
}

}  // namespace inkharbor
