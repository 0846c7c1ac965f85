/*
 * Hands paths and URIs to the desktop through GIO. Default handlers are started with
 * g_app_info_launch_default_for_uri, and files are shown through a ShowItems call on the session
 * bus. revealInFileManager first resolves the path with realpath, turns it into a file URI, and
 * asks the file manager to show it. If that call fails for any reason, it opens the URI of the
 * parent folder instead. Every GError is turned into text by takeMessage, which also frees it.
 */
#include "files/desktop_opener.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "files/system_error.h"

namespace inkharbor {
namespace {

// The file manager may be started by this very call, which can take a few seconds; a service
// that does not answer within this time is treated as missing.
constexpr int kShowItemsTimeoutMs = 5000;

// Takes ownership of `error` and frees it; `fallback` is used when there is no error or it carries
// no message.
std::string takeMessage(GError* error, const char* fallback) {
  std::string message = error && error->message ? error->message : fallback;
  if (error) g_error_free(error);
  return message;
}

Result<std::string> canonicalPath(const std::string& path) {
  // realpath with a null buffer allocates with malloc, hence free as the deleter; it fails on a
  // missing file, so revealing such a path answers with the errno text.
  std::unique_ptr<char, decltype(&free)> resolved(::realpath(path.c_str(), nullptr), &free);
  if (!resolved) return fail(describeErrno(errno));
  return std::string(resolved.get());
}

Result<Done> showItems(const std::string& uri) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) return fail(takeMessage(error, "no session bus"));
  // Null-terminated, as the "^as" format needs; the tuple is the URI array plus an empty second
  // string argument.
  const char* uris[] = {uri.c_str(), nullptr};
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
      "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
      G_DBUS_CALL_FLAGS_NONE, kShowItemsTimeoutMs, nullptr, &error);
  g_object_unref(bus);
  if (!reply) return fail(takeMessage(error, "the file manager did not answer"));
  g_variant_unref(reply);
  return Done{};
}

}  // namespace

Result<Done> openWithDefaultHandler(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    return fail(takeMessage(error, "the desktop could not open it"));
  }
  return Done{};
}

std::string fileUriFor(const std::string& path) {
  // g_file_get_uri returns a new string, so it is copied and then released with g_free.
  GFile* file = g_file_new_for_path(path.c_str());
  char* uri = g_file_get_uri(file);
  std::string text(uri);
  g_free(uri);
  g_object_unref(file);
  return text;
}

Result<Done> revealInFileManager(const std::string& path) {
  Result<std::string> canonical = canonicalPath(path);
  if (!canonical) return fail(canonical.error());
  // The ShowItems failure is dropped on purpose; "/home/a/b.txt" then falls back to opening
  // "/home/a".
  if (showItems(fileUriFor(canonical.value()))) return Done{};
  std::string folder = std::filesystem::path(canonical.value()).parent_path().string();
  return openWithDefaultHandler(fileUriFor(folder));
}

}  // namespace inkharbor
