#pragma once

#include <functional>
#include <string>

namespace Zarno {

// Where the desktop shows a notification now (the freedesktop notification service, or a test double).
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;
    // True when the service took the notification; false (with the reason logged) when there is no
    // service to show it.
    virtual bool Show(int id, const std::string& title, const std::string& text) = 0;
    // Handles the service's replies; called once a frame on the main thread, where onClicked runs.
    virtual void Pump() = 0;
    // Whether a notification this display showed is still open on the desktop (as far as it knows).
    virtual bool HasOpen() const { return false; }

    // The player clicked the shown notification `id` (where the service reports clicks).
    std::function<void(int id)> onClicked;
};

}  // namespace Zarno
