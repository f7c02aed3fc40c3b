#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Zarno {

class NotificationDisplay;
class NotificationSchedule;
struct Options;

// The game as the courier of one reminder (`zarno --deliver-reminder ID`, what a reminder's user timer
// runs while the game is closed): shows the stored reminder on the desktop and, when the player clicks
// it, starts the game, which then hears the reminder as opened. A reminder no longer stored (replaced,
// or already delivered by the game) shows nothing. The reminder stays in the schedule: the game reports
// it as received at its next start, without showing it again.
class ReminderCourier {
public:
    // Starts a program from its argument vector; false when it could not be started.
    using Starter = std::function<bool(const std::vector<std::string>& argv)>;

    ReminderCourier(NotificationSchedule& schedule, NotificationDisplay& display, Starter start);

    // 0 when the reminder was shown (clicked or not) or is gone; 1 when it could not be shown or the
    // game could not be started. Waits at most `wait` for the player.
    int Deliver(int id, const std::vector<std::string>& game, std::chrono::milliseconds wait);

    // The courier's whole run, from the command line.
    static int Run(const Options& options);
    // Starts the program detached from the courier (no shell), with the courier's environment.
    static bool Start(const std::vector<std::string>& argv);

private:
    NotificationSchedule& schedule_;
    NotificationDisplay& display_;
    Starter start_;
};

}  // namespace Zarno
