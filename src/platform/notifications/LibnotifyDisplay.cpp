/*
 * Shows reminders through libnotify and routes the desktop's replies back by notification pointer.
 * The first Show connects through Ready, which keeps its outcome, good or bad, for the life of the
 * object. Each notification shown stays in shown_ with one reference until its closed signal or
 * the destructor releases it. Replies reach OnAction and OnClosed when GLib's default context is
 * run, which Pump does in small portions, so without Pump clicks would go unnoticed here.
 */
#include "platform/notifications/LibnotifyDisplay.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace Zarno {

LibnotifyDisplay::LibnotifyDisplay(std::string appName) : appName_(std::move(appName)) {}

LibnotifyDisplay::~LibnotifyDisplay() {
    for (auto& [notification, id] : shown_) {
        // Disconnected before the release: if anything else still holds the notification, a late
        // closed signal must not call into a destroyed display.
        g_signal_handlers_disconnect_by_data(notification, this);
        g_object_unref(notification);
    }
    if (ready_) notify_uninit();
}

bool LibnotifyDisplay::HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

bool LibnotifyDisplay::Ready() {
    if (triedInit_) return ready_;
    // Set before the checks, so a failure is final too: later calls return false without another
    // attempt or another warning.
    triedInit_ = true;
    if (!HasSessionBus()) {
        Log::Warning("Notifications: no D-Bus session bus; reminders are not shown on this desktop");
        return false;
    }
    if (!notify_init(appName_.c_str())) {
        Log::Warning("Notifications: libnotify did not start; reminders are not shown on this desktop");
        return false;
    }
    ready_ = true;
    GList* caps = notify_get_server_caps();
    for (GList* c = caps; c != nullptr; c = c->next) {
        const std::string cap = static_cast<const char*>(c->data);
        bodyMarkup_ = bodyMarkup_ || cap == "body-markup";
        actions_ = actions_ || cap == "actions";
    }
    // The caller owns both the list and its strings, hence the full free.
    g_list_free_full(caps, g_free);
    return true;
}

bool LibnotifyDisplay::Show(int id, const std::string& title, const std::string& text) {
    if (!Ready()) return false;
    // The body may be read as markup; the title never is.
    gchar* body = bodyMarkup_ ? g_markup_escape_text(text.c_str(), -1) : g_strdup(text.c_str());
    NotifyNotification* n = notify_notification_new(title.c_str(), body, nullptr);
    g_free(body);
    notify_notification_set_app_name(n, appName_.c_str());
    notify_notification_set_category(n, "im.received");
    // Servers without action support get none; a click there is not reported.
    if (actions_) {
        notify_notification_add_action(n, "default", "Open", &LibnotifyDisplay::OnAction, this, nullptr);
    }
    g_signal_connect(n, "closed", G_CALLBACK(&LibnotifyDisplay::OnClosed), this);
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        Log::Warning("Notifications: the desktop did not show reminder ", id, ": ",
                     error != nullptr ? error->message : "no reason given");
        if (error != nullptr) g_error_free(error);
        // Undoes the setup by hand, since a notification that failed to show never enters shown_
        // and nothing else would release it.
        g_signal_handlers_disconnect_by_data(n, this);
        g_object_unref(n);
        return false;
    }
    shown_[n] = id;
    return true;
}

// Never blocks: FALSE returns at once when nothing is waiting, and 16 rounds at most keep a burst
// of replies from holding up the frame. The rest waits for the next call.
void LibnotifyDisplay::Pump() {
    if (!ready_) return;
    // libnotify's replies (actions, closes) arrive on GLib's default context.
    for (int i = 0; i < 16 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void LibnotifyDisplay::OnAction(NotifyNotification* notification, char*, void* self) {
    auto* display = static_cast<LibnotifyDisplay*>(self);
    auto it = display->shown_.find(notification);
    if (it != display->shown_.end() && display->onClicked) display->onClicked(it->second);
}

void LibnotifyDisplay::OnClosed(NotifyNotification* notification, void* self) {
    auto* display = static_cast<LibnotifyDisplay*>(self);
    auto it = display->shown_.find(notification);
    if (it == display->shown_.end()) return;
    // Leaves the map first, while the pointer is still valid; the reference given up last is the
    // one held since Show.
    display->shown_.erase(it);
    g_signal_handlers_disconnect_by_data(notification, display);
    g_object_unref(notification);
}

}  // namespace Zarno
