#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/DateTime.h"

namespace Zarno {

// How the game asks the notification package to start.
struct NotificationInitOptions {
    bool handleReceivedInApp = true;  // notifications that fall due while the game runs reach the game
    int firstId = 0;
    bool incrementalIds = false;  // false: the caller names every notification's id
};

// One reminder as the package keeps it: due at a reading of the device's local clock.
struct ScheduledNotification {
    int id = 0;
    DateTime dueLocal;
    std::string title;
    std::string text;
    int badge = -1;  // -1 leaves the app icon's badge as it is
};

// The package's events. Raised on the main thread, between frames or inside the call that caused them.
struct NotificationEvents {
    std::function<void()> initialized;
    std::function<void(const std::string& error)> registrationFailed;
    std::function<void(const ScheduledNotification&)> clicked;
    std::function<void(const std::vector<ScheduledNotification>&)> received;
};

// A local-notification package: reminders scheduled on the device by id, shown when they fall due
// (also while the game is closed, as far as the platform allows), and reported back to the game.
// Scheduling again under an id replaces the pending reminder of that id. Nothing here blocks the frame.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // True when the package is ready; then IsInitialized() holds and `initialized` has been raised.
    virtual bool Initialize(const NotificationInitOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    // Ignored before a successful Initialize.
    virtual void ScheduleAt(DateTime local, const std::string& title, const std::string& text, int id,
                            int badge) = 0;
    // Due `seconds` after the device's local clock reads now.
    virtual void ScheduleAfter(std::int64_t seconds, const std::string& title, const std::string& text,
                               int id, int badge) = 0;
    virtual void SetBadgeNumber(int number) = 0;
    // Reminders not yet delivered, by id.
    virtual std::vector<ScheduledNotification> Pending() const = 0;

    // Handlers subscribe by setting these.
    NotificationEvents& events() { return events_; }

protected:
    NotificationEvents events_;
};

}  // namespace Zarno
