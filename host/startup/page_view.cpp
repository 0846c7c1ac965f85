// The web view side of the host window: its context and storage, the injected scripts, the
// command channel and automation.
#include <string>

#include "startup/bridge_message.h"
#include "startup/embedded_assets.h"
#include "startup/host_window.h"
#include "startup/page_origin.h"

namespace inkharbor {
namespace {

// The isolated world in which the host's own scripts and the message handler live; the page's
// scripts and pages of any other origin cannot see it.
constexpr const char* kHostWorld = "inkharbor-host";
// This name has to match the detail in the "script-message-with-reply-received::inkharbor"
// connection made in installUserScripts.
constexpr const char* kHandlerName = "inkharbor";

void addScript(WebKitUserContentManager* manager, std::string_view source, const char* world) {
  const std::string allowed = std::string(kPageOrigin) + "/*";
  const char* allowList[] = {allowed.c_str(), nullptr};
  std::string text(source);
  // A null world puts the script in the page's main world. Any other name puts it in that isolated
  // world.
  WebKitUserScript* script =
      world
          ? webkit_user_script_new_for_world(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                             allowList, nullptr)
          : webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

// Holding references to the reply and the JS context lets the answer come after onScriptMessage
// has returned, for example from the dispatcher. Each call releases both references, so a Reply
// must be called exactly once.
Reply replyTo(WebKitScriptMessageReply* reply, JSCContext* context) {
  webkit_script_message_reply_ref(reply);
  g_object_ref(context);
  return [reply, context](Answer answer) {
    if (answer) {
      // A success goes to the page as a JSON text string. Invalid UTF-8 is replaced instead of
      // making dump throw.
      std::string json =
          answer.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      JSCValue* value = jsc_value_new_string(context, json.c_str());
      webkit_script_message_reply_return_value(reply, value);
      g_object_unref(value);
    } else {
      webkit_script_message_reply_return_error_message(reply, answer.error().c_str());
    }
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  };
}

}  // namespace

WebKitWebContext* HostWindow::createContext(const HostWindowOptions& options) {
  // An empty storageDir gives a store that lives only in memory. Otherwise data goes to storageDir
  // and the cache to storageDir + "/cache".
  WebKitWebsiteDataManager* data =
      options.storageDir.empty()
          ? webkit_website_data_manager_new_ephemeral()
          : webkit_website_data_manager_new("base-data-directory", options.storageDir.c_str(),
                                            "base-cache-directory",
                                            (options.storageDir + "/cache").c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  // Every request on the page's scheme goes to onSchemeRequest, with this window as its data.
  webkit_web_context_register_uri_scheme(context, std::string(kPageScheme).c_str(), onSchemeRequest,
                                         this, nullptr);
  if (options.automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(onAutomationStarted), this);
  }
  return context;
}

void HostWindow::createWebView(const HostWindowOptions& options) {
  // The context has to exist first, because the view takes it as a construction property.
  context_ = createContext(options);
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  installUserScripts(manager);
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                       "user-content-manager", manager,
                                       "is-controlled-by-automation", options.automation, nullptr));
  g_object_unref(manager);

  // This is the same colour as the window's CSS background in the window file.
  GdkRGBA background{20 / 255.0, 18 / 255.0, 16 / 255.0, 1.0};
  webkit_web_view_set_background_color(view_, &background);
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  // Developer tools are turned on only in automation mode.
  webkit_settings_set_enable_developer_extras(settings, options.automation);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  // Files dropped onto the window are not opened by the web view.
  gtk_drag_dest_unset(GTK_WIDGET(view_));

  // These handlers confine navigation, react to the page closing itself, and record presses for
  // start_dragging.
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view_, "close", G_CALLBACK(onWebViewClose), this);
  g_signal_connect(view_, "button-press-event", G_CALLBACK(onButtonPress), this);
}

void HostWindow::installUserScripts(WebKitUserContentManager* manager) {
  const InjectedScripts& scripts = injectedScripts();
  addScript(manager, scripts.bridgeMain, nullptr);
  addScript(manager, scripts.bridgeIsolated, kHostWorld);
  addScript(manager, scripts.dragRegion, kHostWorld);
  addScript(manager, scripts.externalLinks, kHostWorld);
  // The handler is registered in kHostWorld, so only the host's isolated scripts can post to it.
  g_signal_connect(manager, "script-message-with-reply-received::inkharbor",
                   G_CALLBACK(onScriptMessage), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                         kHostWorld);
}

gboolean HostWindow::onScriptMessage(WebKitUserContentManager*, JSCValue* value,
                                     WebKitScriptMessageReply* reply, HostWindow* self) {
  // The Reply is built before any check, so every path below answers the message, refusals
  // included.
  Reply answer = replyTo(reply, jsc_value_get_context(value));
  // Only the embedded page may call the host, whatever the web view was made to show.
  const char* uri = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
  // The view's current address is checked on each message, not once at load time.
  if (!uri || !isPageUri(uri)) {
    answer(fail("forbidden"));
    return TRUE;
  }
  // A message that is not a string is passed on as an empty text.
  char* text = jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr;
  Result<BridgeMessage> message = parseBridgeMessage(text ? text : "");
  g_free(text);
  if (!message) {
    answer(fail(message.error()));
  } else if (message.value().kind == BridgeMessage::Kind::Window) {
    // Window operations are answered straight away, on this call.
    answer(self->windowOperation(message.value().name, message.value().args));
  } else {
    // The dispatcher gets the Reply and may answer later.
    self->dispatcher_.dispatch(message.value().name, message.value().args, std::move(answer));
  }
  return TRUE;
}

void HostWindow::onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session,
                                     HostWindow* self) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "inkharbor-writer");
  webkit_application_info_set_version(info, 2, 0, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // Returning the existing view makes the automation session drive this window instead of a new
  // one. The unary + turns the capture-less lambda into the plain function pointer G_CALLBACK
  // needs.
  g_signal_connect(session, "create-web-view",
                   G_CALLBACK(+[](WebKitAutomationSession*, HostWindow* owner) -> WebKitWebView* {
                     return owner->view_;
                   }),
                   self);
}

}  // namespace inkharbor
