#pragma once
// The application's one frameless window and the web view inside it: creation, the window
// operations the page asks for, and the close request handed to the page.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <string>

#include "commands/dispatcher.h"
#include "commands/save_bytes_request.h"
#include "startup/show_once.h"

namespace inkharbor {

struct HostWindowOptions {
  bool automation = false;
  // Where the web view keeps local storage; empty for an ephemeral store.
  std::string storageDir;
  // How long a page that never reports ready keeps the window hidden.
  std::chrono::milliseconds showFallback{2500};
};

using SaveBytesHandler = std::function<void(SaveBytesRequest, Reply)>;

class HostWindow {
 public:
  HostWindow(GtkApplication* app, const HostWindowOptions& options, const Dispatcher& dispatcher,
             SaveBytesHandler saveBytes);
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  void load();
  // Shows and focuses the window once, whoever asks first; safe from any thread.
  void showOnce();
  // Brings an already shown window to the front.
  void present();

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }

  // Performs one of the page's window operations; answers an error text for unknown ones.
  Answer windowOperation(const std::string& name, const JsonValue& value);

 private:
  static gboolean onDeleteEvent(GtkWidget*, GdkEvent*, HostWindow* self);
  static void onDestroy(GtkWidget*, HostWindow* self);
  static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, HostWindow* self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, HostWindow* self);
  static void onWebViewClose(WebKitWebView*, HostWindow* self);
  static gboolean onScriptMessage(WebKitUserContentManager*, JSCValue* value,
                                  WebKitScriptMessageReply* reply, HostWindow* self);
  static void onSchemeRequest(WebKitURISchemeRequest* request, gpointer self);
  static void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session,
                                  HostWindow* self);

  WebKitWebContext* createContext(const HostWindowOptions& options);
  void createWebView(const HostWindowOptions& options);
  void installUserScripts(WebKitUserContentManager* manager);
  void requestClose();
  void destroy();
  void servePage(WebKitURISchemeRequest* request);
  void serveSaveBytes(WebKitURISchemeRequest* request);

  const Dispatcher& dispatcher_;
  SaveBytesHandler saveBytes_;
  ShowOnce showOnce_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitWebContext* context_ = nullptr;
  GdkEvent* lastPress_ = nullptr;
  bool pageHandlesClose_ = false;
  guint closeFallback_ = 0;
};

}  // namespace inkharbor
