/*
 * Shows one stored reminder as a desktop notification, waits a limited time for a click and starts
 * the game if one comes. Run resolves the data directory, sets up the schedule, the display and
 * the game's command line, and hands them to Deliver, which looks up the reminder, pumps the
 * display and calls the starter. The outcome comes back as 0 or 1.
 */
#include "app/ReminderCourier.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "app/Options.h"
#include "platform/core/Log.h"
#include "platform/notifications/LibnotifyDisplay.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/storage/DataDirectory.h"

extern char** environ;

namespace Zarno {

namespace {
// How long the courier waits for a click before it leaves the notification to the desktop.
constexpr std::chrono::minutes kWaitForClick{10};
}  // namespace

ReminderCourier::ReminderCourier(NotificationSchedule& schedule, NotificationDisplay& display, Starter start)
    : schedule_(schedule), display_(display), start_(std::move(start)) {}

int ReminderCourier::Deliver(int id, const std::vector<std::string>& game, std::chrono::milliseconds wait) {
    // This local list owns the entry that the pointer below refers to, so it has to live until the
    // reminder is shown. If two entries share the id, the later one wins.
    const std::vector<StoredReminder> all = schedule_.All();
    const StoredReminder* reminder = nullptr;
    for (const StoredReminder& r : all) {
        if (r.notification.id == id) reminder = &r;
    }
    if (reminder == nullptr) {
        Log::Info("Notifications: reminder ", id, " is no longer pending; nothing to show");
        return 0;
    }
    bool clicked = false;
    // Set before Show so that no click can come ahead of the handler. A click on another id
    // changes nothing, and a click once seen stays seen.
    display_.onClicked = [&](int shown) { clicked = clicked || shown == id; };
    if (!display_.Show(id, reminder->notification.title, reminder->notification.text)) return 1;
    const auto end = std::chrono::steady_clock::now() + wait;
    // Ends on a click, when no notification is open any more, or at the deadline, which the steady
    // clock shields from changes to the system time.
    while (!clicked && display_.HasOpen() && std::chrono::steady_clock::now() < end) {
        display_.Pump();
        if (!clicked) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    display_.onClicked = nullptr;
    if (!clicked) return 0;
    // The list from Run ends with --opened-from-reminder, so the id becomes that flag's value: id
    // 7 gives "--opened-from-reminder 7".
    std::vector<std::string> argv = game;
    argv.push_back(std::to_string(id));
    return start_(argv) ? 0 : 1;
}

bool ReminderCourier::Start(const std::vector<std::string>& args) {
    // posix_spawn takes pointers to mutable characters, so they point into this copy, which must
    // not change until the call returns.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session: the game outlives the courier and the timer's unit.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number itself, so rc rather than errno names the cause.
    if (rc != 0) Log::Error("Notifications: cannot start the game: ", std::strerror(rc));
    return rc == 0;
}

int ReminderCourier::Run(const Options& options) {
    const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options.dataDir);
    if (!dataDir) {
        Log::Error("Notifications: no data directory, so no stored reminder to show");
        return 1;
    }
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    NotificationSchedule schedule(*dataDir / NotificationSchedule::kFileName);
    LibnotifyDisplay display("Zarno");
    ReminderCourier courier(schedule, display, &ReminderCourier::Start);
    // The resolved directory is passed on so that the game opens the same data the reminder was
    // read from.
    const std::vector<std::string> game = {self.string(), "--data-dir", dataDir->string(),
                                           "--opened-from-reminder"};
    return courier.Deliver(options.deliverReminder, game, kWaitForClick);
}

}  // namespace Zarno
