#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/DateTime.h"

namespace Zarno {

struct UserTimerSettings {
    // Programs found on PATH.
    std::string runProgram = "systemd-run";
    std::string controlProgram = "systemctl";
    std::string notifyProgram = "notify-send";
    std::string appName = "Zarno";
    // Unit names are the prefix, the reminder's id and its due time: a replaced reminder gets a new
    // unit, and the old one is stopped.
    std::string unitPrefix = "zarno-reminder-";
    // Whether to look for a running per-user service manager first ($XDG_RUNTIME_DIR/systemd/private).
    bool requireUserManager = true;
    // What the timer runs, the reminder's id appended: the game as the reminder's courier, which shows
    // it from the stored schedule and starts the game when it is clicked. Empty: notify-send with the
    // title and text.
    std::vector<std::string> courierCommand;
};

// Hands reminders to the desktop's per-user scheduler, a transient systemd user timer
// (`systemd-run --user --on-calendar=...`), which shows each one on time through notify-send even
// while the game is closed.
//
// Every program is started with posix_spawnp and an argument vector, never through a shell: a title or
// text is one argument whatever characters it holds, placed after "--" so that it cannot be read as an
// option. Children run detached from the frame (reaped by a thread of their own); a timer that could
// not be set up is reported through TakeFailures(). Where there is no per-user scheduler, or it refuses
// a timer, that is logged once and the scheduler stays off for the run: the game then shows the
// reminders itself, while it runs and at its next start.
class UserTimerScheduler {
public:
    explicit UserTimerScheduler(UserTimerSettings settings = {});
    ~UserTimerScheduler();
    UserTimerScheduler(const UserTimerScheduler&) = delete;
    UserTimerScheduler& operator=(const UserTimerScheduler&) = delete;

    bool available() const;
    // Sets up the timer; its unit name, or empty when the scheduler is off.
    std::string Hand(int id, DateTime dueLocal, const std::string& title, const std::string& text);
    // Stops a timer set up before (one that was replaced or delivered).
    void Withdraw(const std::string& unit);
    // Ids whose timers could not be set up since the last call.
    std::vector<int> TakeFailures();

    // The argument vectors, for the log and the tests.
    std::vector<std::string> TimerCommand(int id, const std::string& unit, DateTime dueLocal,
                                          const std::string& title, const std::string& text) const;
    std::vector<std::string> StopCommand(const std::string& unit) const;
    // Waits until every started program has ended, at most `timeoutMs` (tests and shutdown).
    bool WaitForChildren(int timeoutMs) const;

private:
    struct Shared;
    void Spawn(std::vector<std::string> argv, int failureId);

    UserTimerSettings settings_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace Zarno
