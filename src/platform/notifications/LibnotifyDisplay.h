#pragma once

#include <map>
#include <string>

#include "platform/notifications/NotificationDisplay.h"

typedef struct _NotifyNotification NotifyNotification;

namespace Zarno {

// Shows notifications through the desktop's freedesktop notification service (D-Bus, by libnotify),
// with the game's name and a default action, so that a click on one reaches the game.
//
// Titles and texts are plain text: a server that reads markup in the body gets it escaped. Without a
// session bus (no DBUS_SESSION_BUS_ADDRESS and no $XDG_RUNTIME_DIR/bus) nothing is tried, since D-Bus
// would otherwise try to start a bus of its own; that is logged once. Main thread only.
class LibnotifyDisplay : public NotificationDisplay {
public:
    explicit LibnotifyDisplay(std::string appName);
    ~LibnotifyDisplay() override;
    LibnotifyDisplay(const LibnotifyDisplay&) = delete;
    LibnotifyDisplay& operator=(const LibnotifyDisplay&) = delete;

    bool Show(int id, const std::string& title, const std::string& text) override;
    void Pump() override;
    // Whether a notification shown by this display is still open on the desktop.
    bool HasOpen() const override { return !shown_.empty(); }

    // Whether a session bus is there to talk to.
    static bool HasSessionBus();

private:
    bool Ready();
    static void OnAction(NotifyNotification* notification, char* action, void* self);
    static void OnClosed(NotifyNotification* notification, void* self);

    std::string appName_;
    bool triedInit_ = false;
    bool ready_ = false;
    bool bodyMarkup_ = false;
    bool actions_ = false;
    std::map<NotifyNotification*, int> shown_;  // notifications still open, each with a reference held
};

}  // namespace Zarno
