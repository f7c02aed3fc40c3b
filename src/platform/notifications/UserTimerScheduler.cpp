/*
 * Starts short-lived programs that set up or stop timers, and learns later how each one ended.
 * Hand and Withdraw build an argument vector and give it to Spawn, which starts the child and
 * leaves the waiting to a detached thread. Outcomes meet in Shared, under its mutex. A refusal can
 * arrive after Hand has returned a unit name, so the caller has to poll TakeFailures to learn that
 * the name stands for no timer.
 */
#include "platform/notifications/UserTimerScheduler.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/Log.h"

extern char** environ;

namespace Zarno {

// Owned jointly by the scheduler and its reaping threads, so a thread that ends after the
// scheduler is destroyed still has a mutex and counters to use.
struct UserTimerScheduler::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    bool off = false;     // no scheduler for the rest of the run
    bool logged = false;  // the reason was logged
    std::vector<int> failures;

    // Called with the mutex held.
    void TurnOff(const std::string& reason) {
        // Nothing sets this back, so the first failure decides for the rest of the run.
        off = true;
        if (logged) return;
        logged = true;
        Log::Warning("Notifications: no per-user scheduler (", reason,
                     "); reminders that fall due while the game is closed show at its next start");
    }
};

UserTimerScheduler::UserTimerScheduler(UserTimerSettings settings)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
    if (!settings_.requireUserManager) return;
    // An unset or empty variable counts as no manager, and the error_code form of exists reports
    // trouble as false without throwing.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    const bool manager = runtime != nullptr && *runtime != '\0' &&
                         std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ec);
    if (!manager) {
        std::lock_guard lock(shared_->mutex);
        shared_->TurnOff("no systemd user manager runs for this session");
    }
}

UserTimerScheduler::~UserTimerScheduler() = default;

bool UserTimerScheduler::available() const {
    std::lock_guard lock(shared_->mutex);
    return !shared_->off;
}

std::vector<std::string> UserTimerScheduler::TimerCommand(int id, const std::string& unit, DateTime dueLocal,
                                                          const std::string& title,
                                                          const std::string& text) const {
    // A calendar time in the local zone, to the second; the timer runs once and is then collected.
    std::vector<std::string> argv = {settings_.runProgram,
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + unit,
                                     "--on-calendar=" + dueLocal.ToString(),
                                     "--timer-property=AccuracySec=1s",
                                     "--"};
    // The courier gets only the id and looks the reminder up itself; otherwise title and text
    // travel in the command.
    if (!settings_.courierCommand.empty()) {
        argv.insert(argv.end(), settings_.courierCommand.begin(), settings_.courierCommand.end());
        argv.push_back(std::to_string(id));
        return argv;
    }
    // The first "--" ended the timer program's options; this second one ends those of the notify
    // program.
    argv.insert(argv.end(), {settings_.notifyProgram, "--app-name=" + settings_.appName, "--", title, text});
    return argv;
}

std::vector<std::string> UserTimerScheduler::StopCommand(const std::string& unit) const {
    return {settings_.controlProgram, "--user", "--quiet", "stop", "--", unit + ".timer"};
}

std::string UserTimerScheduler::Hand(int id, DateTime dueLocal, const std::string& title,
                                     const std::string& text) {
    if (!available()) return {};
    // With the default prefix, id 7 due at second 1000 becomes "zarno-reminder-7-1000".
    const std::string unit =
        settings_.unitPrefix + std::to_string(id) + "-" + std::to_string(dueLocal.SecondsSinceEpoch());
    Spawn(TimerCommand(id, unit, dueLocal, title, text), id);
    // Asked again because Spawn turns the scheduler off when the program cannot be started.
    return available() ? unit : std::string();
}

void UserTimerScheduler::Withdraw(const std::string& unit) {
    if (unit.empty() || !available()) return;
    // With -1 a stop command that exits with an error is ignored, for example when the timer has
    // already gone. A stop program that cannot be started still turns the scheduler off.
    Spawn(StopCommand(unit), -1);
}

std::vector<int> UserTimerScheduler::TakeFailures() {
    std::lock_guard lock(shared_->mutex);
    // Takes the list and leaves it empty in one locked step, so each recorded failure is reported
    // once.
    return std::exchange(shared_->failures, {});
}

void UserTimerScheduler::Spawn(std::vector<std::string> args, int failureId) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until the spawn
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Standard output carries the automation console.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Keeps the child from inheriting the game's other open descriptors.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A child inherits blocked and ignored signals, so it gets an empty mask and default handling
    // for the signals listed below.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // The error comes back as the return value and not in errno.
    const int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);

    {
        std::lock_guard lock(shared_->mutex);
        if (rc != 0) {
            if (failureId >= 0) shared_->failures.push_back(failureId);
            shared_->TurnOff(args[0] + " cannot be started: " + std::strerror(rc));
            return;
        }
        // Counted before the reaping thread exists, so the count cannot drop for this child before
        // it rose.
        ++shared_->running;
    }
    // Captures copies and no `this`, since it may outlive the scheduler.
    const auto reap = [shared = shared_, pid, failureId, program = args[0]] {
        int status = 0;
        pid_t waited;
        do {
            waited = ::waitpid(pid, &status, 0);
        } while (waited < 0 && errno == EINTR);
        // A child killed by a signal counts as failed too, and is logged with status -1.
        const bool ok = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::lock_guard lock(shared->mutex);
        if (!ok && failureId >= 0) {
            shared->failures.push_back(failureId);
            shared->TurnOff(program + " refused the timer (exit status " +
                            std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
        }
        // Lowered under the same lock that recorded the failure, so whoever sees zero running also
        // finds the failures.
        --shared->running;
        shared->ended.notify_all();
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error&) {
        // No thread to spare: wait here, since a zombie would stay until the game ends.
        reap();
    }
}

// Returns true at once when nothing runs, and false when the time is up first.
bool UserTimerScheduler::WaitForChildren(int timeoutMs) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [this] { return shared_->running == 0; });
}

}  // namespace Zarno
