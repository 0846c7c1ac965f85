// Shows a file in the file manager through a stand-in FileManager1 service on a private
// session bus (run inside dbus-run-session), and checks what the service was asked.

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "files/desktop_opener.h"
#include "temp_dir.h"

namespace inkharbor {
namespace {

constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowItems">
      <arg type="as" name="uris" direction="in"/>
      <arg type="s" name="startup_id" direction="in"/>
    </method>
  </interface>
</node>)";

// A file manager that records the items it was asked to show, serving on its own thread.
class StandInFileManager {
 public:
  // The thread makes its own context the thread default before serving, so bus callbacks run on
  // that thread's loop. The constructor then waits until name ownership has either succeeded or
  // failed.
  StandInFileManager() {
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    thread_ = std::thread([this] {
      g_main_context_push_thread_default(context_);
      serve();
      g_main_loop_run(loop_);
      g_main_context_pop_thread_default(context_);
    });
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return owned_.has_value(); });
  }
  // Quitting the loop lets the thread return, so the join finishes before the loop and the context
  // are released.
  ~StandInFileManager() {
    g_main_loop_quit(loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  bool owned() {
    std::lock_guard lock(mutex_);
    return owned_.value_or(false);
  }
  std::vector<std::string> shown() {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  // Gets the session bus, exports the object and asks for the well-known name. Both name callbacks
  // end in settle, and with no bus settle(false) is called at once, so the constructor does not
  // wait forever.
  void serve() {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable vtable{&StandInFileManager::onCall, nullptr, nullptr, {}};
    if (bus) {
      g_dbus_connection_register_object(bus, "/org/freedesktop/FileManager1", node->interfaces[0],
                                        &vtable, this, nullptr, nullptr);
      g_bus_own_name_on_connection(
          bus, "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
          [](GDBusConnection*, const char*, gpointer self) {
            static_cast<StandInFileManager*>(self)->settle(true);
          },
          [](GDBusConnection*, const char*, gpointer self) {
            static_cast<StandInFileManager*>(self)->settle(false);
          },
          this, nullptr);
    } else {
      settle(false);
    }
    g_dbus_node_info_unref(node);
  }

  // Only the first outcome is kept, so a name lost after it was acquired does not change owned_;
  // each call still wakes the waiting constructor.
  void settle(bool owned) {
    std::lock_guard lock(mutex_);
    if (!owned_) owned_ = owned;
    ready_.notify_all();
  }

  // Copies every URI in the call's string array into shown_ under the lock, then replies with an
  // empty return value.
  static void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<StandInFileManager*>(data);
    GVariantIter* uris = nullptr;
    const char* startup = nullptr;
    g_variant_get(parameters, "(as&s)", &uris, &startup);
    {
      std::lock_guard lock(self->mutex_);
      const char* uri;
      while (g_variant_iter_loop(uris, "&s", &uri)) self->shown_.push_back(uri);
    }
    g_variant_iter_free(uris);
    if (std::string_view(method) == "ShowItems") {
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }

  GMainContext* context_;
  GMainLoop* loop_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::optional<bool> owned_;
  std::vector<std::string> shown_;
};

TEST(Reveal, AsksTheFileManagerToShowTheCanonicalFileUri) {
  StandInFileManager fileManager;
  ASSERT_TRUE(fileManager.owned()) << "no session bus: run inside dbus-run-session";
  testing_support::TempDir dir;
  testing_support::writeText(dir / "my essay.txt", "x");
  std::string indirect = (dir / "." / "my essay.txt").string();
  Result<Done> revealed = revealInFileManager(indirect);
  ASSERT_TRUE(revealed) << revealed.error();
  // The path with /./ and a space comes back in its canonical form as a file URI, with the space
  // percent-encoded.
  EXPECT_EQ(fileManager.shown(),
            std::vector<std::string>{"file://" + dir.path().string() + "/my%20essay.txt"});
}

// No file manager runs here: a missing file is refused with the system text and errno without any
// bus call being needed.
TEST(Reveal, AMissingFileFailsWithTheSystemText) {
  testing_support::TempDir dir;
  Result<Done> revealed = revealInFileManager((dir / "gone.txt").string());
  ASSERT_FALSE(revealed);
  EXPECT_EQ(revealed.error(), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace inkharbor
