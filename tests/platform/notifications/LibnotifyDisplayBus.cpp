// Runs under tests/platform/notifications/with_notification_daemon.py: a session bus with a notification
// server double that logs the calls it gets.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/notifications/LibnotifyDisplay.h"

namespace Zarno {
namespace {

std::string ReadLog() {
    const char* file = std::getenv("ZARNO_NOTIFY_LOG");
    if (file == nullptr) return {};
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Waits until the daemon's log holds `needle`.
bool LogShows(const std::string& needle) {
    for (int i = 0; i < 100; ++i) {
        if (ReadLog().find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The daemon double raises the signal a server raises when the player clicks a notification.
void ClickOnServer(std::uint32_t serverId) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_NE(bus, nullptr);
    GVariantBuilder args;
    g_variant_builder_init(&args, G_VARIANT_TYPE("av"));
    g_variant_builder_add(&args, "v", g_variant_new_uint32(serverId));
    g_variant_builder_add(&args, "v", g_variant_new_string("default"));
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.DBus.Mock",
        "EmitSignal", g_variant_new("(sssav)", "org.freedesktop.Notifications", "ActionInvoked", "us", &args),
        nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    ASSERT_EQ(error, nullptr) << error->message;
    g_variant_unref(reply);
    g_object_unref(bus);
}

TEST(LibnotifyDisplayOnBus, ShowsPlainTextAndReportsTheClick) {
    ASSERT_NE(std::getenv("ZARNO_NOTIFY_LOG"), nullptr) << "run through with_notification_daemon.py";
    LibnotifyDisplay display("Zarno");
    int clicked = -1;
    display.onClicked = [&](int id) { clicked = id; };
    // The double reads markup in bodies, so the body reaches it escaped; the title goes as written.
    ASSERT_TRUE(display.Show(2, "Daily <reward>", "Collect <b>now</b> & smile"));
    EXPECT_TRUE(
        LogShows("Notify \"Zarno\" 0 \"\" \"Daily <reward>\" \"Collect &lt;b&gt;now&lt;/b&gt; &amp; smile\""))
        << ReadLog();
    // The double numbers its notifications from 1.
    ClickOnServer(1);
    for (int i = 0; i < 100 && clicked < 0; ++i) {
        display.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(clicked, 2);
}

}  // namespace
}  // namespace Zarno
