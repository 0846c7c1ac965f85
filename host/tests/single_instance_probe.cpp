// A minimal application that claims a data directory the way the host does, for the
// second-start test: it reports on standard output what it became and what it was handed.
//
// Usage: single_instance_probe DATA_DIR [DOCUMENT]

#include <gtk/gtk.h>

#include <cstdio>
#include <optional>
#include <string>

#include "datadir/instance_id.h"
#include "datadir/single_instance.h"

namespace {

void report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void onActivate(GtkApplication* app, gpointer) {
  report("activated");
  if (gtk_application_get_windows(app)) return;
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_title(GTK_WINDOW(window), "single instance probe");
  gtk_widget_show(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::optional<std::string> document;
  if (argc > 2) document = argv[2];
  std::string id = inkharbor::instanceApplicationId(argv[1]);
  GtkApplication* app = gtk_application_new(id.c_str(), G_APPLICATION_HANDLES_OPEN);
  switch (inkharbor::claimInstance(G_APPLICATION(app), document)) {
    case inkharbor::InstanceRole::HandedOver:
      report("handed over");
      return 0;
    case inkharbor::InstanceRole::Unregistered:
      report("unregistered");
      return 1;
    case inkharbor::InstanceRole::Primary:
      report("primary");
      break;
  }
  inkharbor::onDocumentsHandedOver(G_APPLICATION(app),
                                   [](const std::string& path) { report("open " + path); });
  g_signal_connect(app, "activate", G_CALLBACK(onActivate), nullptr);
  return g_application_run(G_APPLICATION(app), 0, nullptr);
}
