/*
 * Creates the application's single frameless window, puts the web view in it, and carries out the
 * window operations the page asks for. The constructor connects the window's signals and starts a
 * detached timer thread. That thread, or the page reporting ready, calls showOnce, which posts
 * present to the main loop only once. When the page has turned on listen_close, a desktop close
 * becomes requestClose: the page gets an event, and a timer destroys the window if the page never
 * answers. onDestroy clears that timer, the saved button press and both widget pointers, so later
 * calls find window_ null and do nothing. onButtonPress keeps the latest press so start_dragging
 * can begin a move from it. onDecidePolicy lets the web view load only addresses of the page's own
 * origin.
 */
#include "startup/host_window.h"

#include <thread>

#include "startup/page_origin.h"

namespace inkharbor {
namespace {

// The size the window opens at. The user may resize it, but never below kMinWidth by kMinHeight,
// which the geometry hints in the constructor enforce.
constexpr int kInitialWidth = 1400;
constexpr int kInitialHeight = 900;
constexpr int kMinWidth = 980;
constexpr int kMinHeight = 640;
// A page that was asked to close but never answers (hung, or its process gone) must not keep
// the window open for ever.
constexpr guint kCloseFallbackSeconds = 15;

// The provider is added to this window's style context alone, at application priority. The style
// context keeps its own reference, so dropping the local one at the end does not remove the style.
void applyWindowBackground(GtkWindow* window) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, "window { background-color: #141210; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)),
                                 GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

bool isExternalScheme(std::string_view uri) {
  for (std::string_view scheme : {"http:", "https:", "mailto:", "tel:"}) {
    if (uri.size() > scheme.size() &&
        g_ascii_strncasecmp(uri.data(), scheme.data(), scheme.size()) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

HostWindow::HostWindow(GtkApplication* app, const HostWindowOptions& options,
                       const Dispatcher& dispatcher, SaveBytesHandler saveBytes)
    : dispatcher_(dispatcher), saveBytes_(std::move(saveBytes)) {
  window_ = GTK_WINDOW(gtk_application_window_new(app));
  gtk_window_set_title(window_, "Inkharbor Writer");
  // With no desktop decorations, moving, minimizing and closing the window come from the page
  // through windowOperation.
  gtk_window_set_decorated(window_, FALSE);
  gtk_window_set_default_size(window_, kInitialWidth, kInitialHeight);
  GdkGeometry hints{};
  hints.min_width = kMinWidth;
  hints.min_height = kMinHeight;
  // Only GDK_HINT_MIN_SIZE is passed, so GTK reads just the two minimum fields of the zeroed
  // hints.
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(window_, TRUE);
  gtk_window_set_focus_on_map(window_, TRUE);
  applyWindowBackground(window_);

  // createWebView sets view_, so it has to run before the view is added to the window.
  createWebView(options);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show(GTK_WIDGET(view_));

  // delete-event lets a listening page hold the close back. destroy clears every pointer the other
  // methods check.
  g_signal_connect(window_, "delete-event", G_CALLBACK(onDeleteEvent), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);

  // The page reports when its splash is painted; if it never does, show the window anyway.
  std::thread([this, delay = options.showFallback] {
    // The sleep runs on the detached thread. showOnce then hands the GTK calls to the main loop.
    std::this_thread::sleep_for(delay);
    showOnce();
  }).detach();
}

void HostWindow::load() {
  // kStartUri is a string_view with no promise of a terminating null, so it is copied into a
  // std::string for c_str.
  webkit_web_view_load_uri(view_, std::string(kStartUri).c_str());
}

void HostWindow::showOnce() {
  showOnce_.run([this] {
    // A null context means the default main context. The call runs present at once when it is made
    // on the thread that owns that context, and queues it otherwise.
    g_main_context_invoke(
        nullptr,
        [](gpointer data) -> gboolean {
          static_cast<HostWindow*>(data)->present();
          return G_SOURCE_REMOVE;
        },
        this);
  });
}

void HostWindow::present() {
  // This is reached from queued callbacks that may run after onDestroy has nulled window_.
  if (!window_) return;
  gtk_widget_show(GTK_WIDGET(window_));
  gtk_window_present(window_);
  if (view_) gtk_widget_grab_focus(GTK_WIDGET(view_));
}

// Every operation that succeeds answers JSON null. Only bad input, an unknown name or a failed
// launch answers an error.
Answer HostWindow::windowOperation(const std::string& name, const JsonValue& value) {
  if (!window_) return fail("the window is gone");
  if (name == "minimize") {
    gtk_window_iconify(window_);
  } else if (name == "toggle_maximize") {
    if (gtk_window_is_maximized(window_)) {
      gtk_window_unmaximize(window_);
    } else {
      gtk_window_maximize(window_);
    }
  } else if (name == "start_dragging") {
    // Without a saved press there is nothing to start the drag from, so the operation quietly does
    // nothing and still answers null.
    if (lastPress_) {
      const GdkEventButton& press = lastPress_->button;
      gtk_window_begin_move_drag(window_, static_cast<gint>(press.button),
                                 static_cast<gint>(press.x_root), static_cast<gint>(press.y_root),
                                 press.time);
    }
  } else if (name == "close") {
    // The page's own close button: the very path of the desktop's close, so a listening page is
    // asked first and the fallback still closes the window should it never answer.
    gtk_window_close(window_);
  } else if (name == "destroy") {
    // Answer first; the window goes on the next turn of the loop.
    g_idle_add(
        [](gpointer data) -> gboolean {
          // Waiting for idle lets the page receive the null answer before its window is destroyed.
          static_cast<HostWindow*>(data)->destroy();
          return G_SOURCE_REMOVE;
        },
        this);
  } else if (name == "listen_close") {
    // Any value other than boolean true, such as "yes" or 1, turns listening off.
    pageHandlesClose_ = value.is_boolean() && value.get<bool>();
  } else if (name == "open_external") {
    if (!value.is_string() || !isExternalScheme(value.get<std::string>())) return fail("bad_url");
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(value.get<std::string>().c_str(), nullptr, &error)) {
      // A failed launch with no GError still gets an error text.
      std::string message = error ? error->message : "the desktop could not open the link";
      g_clear_error(&error);
      return fail(message);
    }
  } else {
    return fail("unknown window operation " + name);
  }
  return JsonValue(nullptr);
}

void HostWindow::requestClose() {
  static constexpr const char* kDispatch =
      "window.dispatchEvent(new Event('inkharbor:close-requested'))";
  // The script runs without waiting for a result. The page answers later with a "close" or
  // "destroy" operation.
  webkit_web_view_evaluate_javascript(view_, kDispatch, -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
  // Only one fallback timer is armed. Further close requests while it is pending do not restart
  // the 15 seconds.
  if (closeFallback_ == 0) {
    closeFallback_ = g_timeout_add_seconds(
        kCloseFallbackSeconds,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<HostWindow*>(data);
          // The id is cleared before destroy, so onDestroy does not try to remove the source that
          // is running now.
          self->closeFallback_ = 0;
          self->destroy();
          return G_SOURCE_REMOVE;
        },
        this);
  }
}

void HostWindow::destroy() {
  if (window_) gtk_widget_destroy(GTK_WIDGET(window_));
}

gboolean HostWindow::onDeleteEvent(GtkWidget*, GdkEvent*, HostWindow* self) {
  // Returning FALSE lets GTK go on and destroy the window. Returning TRUE keeps it open until the
  // page answers or the fallback fires.
  if (!self->pageHandlesClose_ || !self->view_) return FALSE;
  self->requestClose();
  return TRUE;
}

void HostWindow::onDestroy(GtkWidget*, HostWindow* self) {
  // A pending fallback would otherwise fire later on a window that is already gone.
  if (self->closeFallback_ != 0) g_source_remove(self->closeFallback_);
  self->closeFallback_ = 0;
  if (self->lastPress_) gdk_event_free(self->lastPress_);
  self->lastPress_ = nullptr;
  self->window_ = nullptr;
  self->view_ = nullptr;
}

gboolean HostWindow::onButtonPress(GtkWidget*, GdkEventButton* event, HostWindow* self) {
  // Kept so that a drag the page asks for a moment later starts from this very press.
  if (self->lastPress_) gdk_event_free(self->lastPress_);
  // The event is copied because GTK owns it only for the length of this handler. Returning FALSE
  // still lets the web view receive the press.
  self->lastPress_ = gdk_event_copy(reinterpret_cast<GdkEvent*>(event));
  return FALSE;
}

gboolean HostWindow::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, HostWindow*) {
  // Responses to navigations that were already allowed are left to WebKit's default handling.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri && isPageUri(uri)) {
      webkit_policy_decision_use(decision);
      return TRUE;
    }
  }
  // Every other navigation, and every request for a new window, stays out of the web view.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void HostWindow::onWebViewClose(WebKitWebView*, HostWindow* self) {
  // The page calling window.close reaches here and takes the window down with it.
  self->destroy();
}

}  // namespace inkharbor
