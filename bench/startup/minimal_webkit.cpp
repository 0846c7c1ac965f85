// The baseline for start-up: the least a WebKitGTK program can do to show one static page the
// way the app does (hidden window, shown when the page's script says it is ready).
#include <gtk/gtk.h>

#include <webkit2/webkit2.h>
#include <cstdio>
#include <string>

static const char* kPage =
    "<!doctype html><html><body style='background:#141210;color:#f6efe4'>"
    "<p>Inkharbor Writer</p><script>window.webkit.messageHandlers.ready.postMessage('')</script>"
    "</body></html>";

static bool printReady = false;

static void onReady(WebKitUserContentManager*, WebKitJavascriptResult*, GtkWidget* window) {
  // The first script has run: the moment the interactive benchmark compares against.
  if (printReady) std::printf("ready %lld\n", static_cast<long long>(g_get_real_time() / 1000));
  std::fflush(stdout);
  gtk_widget_show(window);
  gtk_window_present(GTK_WINDOW(window));
}

int main(int argc, char** argv) {
  printReady = argc > 1 && std::string(argv[1]) == "--print-ready";
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Minimal WebKit");
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_set_default_size(GTK_WINDOW(window), 1400, 900);
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  g_signal_connect(manager, "script-message-received::ready", G_CALLBACK(onReady), window);
  webkit_user_content_manager_register_script_message_handler(manager, "ready");
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(manager);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show(view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, "about:blank");
  gtk_main();
  return 0;
}
