#include "datadir/single_instance.h"

namespace inkharbor {
namespace {

void forward(GApplication* app, const std::optional<std::string>& openPath) {
  if (openPath) {
    // The path is made absolute here, against this process's working directory, which the
    // running instance does not share.
    GFile* file = g_file_new_for_commandline_arg(openPath->c_str());
    g_application_open(app, &file, 1, "");
    g_object_unref(file);
  } else {
    g_application_activate(app);
  }
  // The request is sent asynchronously; it must leave before this process does.
  if (GDBusConnection* bus = g_application_get_dbus_connection(app)) {
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
}

using OpenCallback = std::function<void(const std::string&)>;

void onOpen(GApplication*, GFile** files, gint count, gchar*, gpointer data) {
  auto* open = static_cast<OpenCallback*>(data);
  for (gint i = 0; i < count; ++i) {
    char* path = g_file_get_path(files[i]);
    if (path) (*open)(path);
    g_free(path);
  }
}

}  // namespace

InstanceRole claimInstance(GApplication* app, const std::optional<std::string>& openPath) {
  GError* error = nullptr;
  if (!g_application_register(app, nullptr, &error)) {
    g_clear_error(&error);
    return InstanceRole::Unregistered;
  }
  if (!g_application_get_is_remote(app)) return InstanceRole::Primary;
  forward(app, openPath);
  return InstanceRole::HandedOver;
}

void onDocumentsHandedOver(GApplication* app, std::function<void(const std::string&)> open) {
  g_signal_connect_data(
      app, "open", G_CALLBACK(onOpen), new OpenCallback(std::move(open)),
      [](gpointer data, GClosure*) { delete static_cast<OpenCallback*>(data); }, GConnectFlags(0));
}

}  // namespace inkharbor
