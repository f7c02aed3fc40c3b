/*
 * Checks how UserTimerScheduler hands reminders to systemd timers, using shell scripts in place of
 * the real programs. Hand starts the run program as a child process and returns the unit name, so
 * a test has to call WaitForChildren before it reads the recorded arguments or the failures. The
 * scripts' exit status decides whether a timer counts as accepted. One test puts the scheduler
 * inside DesktopNotifications to check who shows a reminder, and the last one looks for a real
 * user manager.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/UserTimerScheduler.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// Stands in for systemd-run and systemctl: writes each call's arguments, one per line, to a file, and
// exits with the status the test chose.
class FakeProgram {
public:
    FakeProgram(const std::filesystem::path& dir, const std::string& name, int status)
        : path_(dir / name), log_(dir / (name + ".calls")) {
        // The script appends each argument and then a line of dashes that ends the call. An
        // argument that holds a newline is written as it is and so covers two lines. The stream is
        // a temporary, so the file is closed before it is made executable and run.
        std::ofstream(path_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log_.string()
                             << "'; done\necho ---- >> '" << log_.string() << "'\nexit " << status << "\n";
        ::chmod(path_.c_str(), 0755);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string Calls() const {
        // Before the first call the file does not exist; the stream then fails to open and the
        // result is an empty string.
        std::ifstream in(log_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    std::filesystem::path path_;
    std::filesystem::path log_;
};

UserTimerSettings Settings(const FakeProgram& run, const FakeProgram& control) {
    UserTimerSettings s;
    s.runProgram = run.path().string();
    s.controlProgram = control.path().string();
    // Lets the scheduler work on machines without a systemd user manager, since the scripts stand
    // in for it.
    s.requireUserManager = false;
    return s;
}

DateTime At(int hour) {
    return *DateTime::FromCivil(2026, 12, 24, hour, 0, 0);
}

TEST(UserTimerScheduler, TitleAndTextReachTheTimerAsSingleArgumentsAfterTheOptions) {
    Zarno::Test::TempDir dir;
    FakeProgram run(dir.path(), "systemd-run", 0), control(dir.path(), "systemctl", 0);
    UserTimerScheduler timers(Settings(run, control));
    // Quotes, a semicolon, a command substitution and backticks would be changed or run by a
    // shell, so finding them unaltered shows that they are passed as plain arguments.
    const std::string title = "Daily \"reward\"; rm -rf ~ $(touch pwned) `id`";
    // Starts like an option and contains a newline and a pipe; it has to arrive as one argument of
    // text.
    const std::string text = "--help\nsecond line | cat";
    const std::string unit = timers.Hand(2, At(10), title, text);
    ASSERT_TRUE(timers.WaitForChildren(5000));
    EXPECT_EQ(unit, "zarno-reminder-2-" + std::to_string(At(10).SecondsSinceEpoch()));
    // The first bare -- ends the options of systemd-run and the second those of notify-send, which
    // is why a text beginning with --help is not read as an option. The unit name carries the id
    // and the due time.
    const std::string expected = "--user\n--quiet\n--collect\n--unit=" + unit +
                                 "\n--on-calendar=2026-12-24 10:00:00\n--timer-property=AccuracySec=1s\n--\n"
                                 "notify-send\n--app-name=Zarno\n--\n" +
                                 title + "\n" + text + "\n----\n";
    EXPECT_EQ(run.Calls(), expected);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
    EXPECT_TRUE(timers.TakeFailures().empty());
    EXPECT_TRUE(timers.available());
}

TEST(UserTimerScheduler, WithACourierTheTimerRunsTheGameForTheReminderInsteadOfCarryingItsTexts) {
    Zarno::Test::TempDir dir;
    FakeProgram run(dir.path(), "systemd-run", 0), control(dir.path(), "systemctl", 0);
    UserTimerSettings settings = Settings(run, control);
    settings.courierCommand = {"/opt/zarno", "--data-dir", "/home/p/.local/share/zarno",
                               "--deliver-reminder"};
    UserTimerScheduler timers(settings);
    const std::vector<std::string> argv = timers.TimerCommand(3, "u", At(10), "secret title", "secret text");
    // The last six arguments are the separator, the four parts of the courier command and the
    // reminder's id.
    const std::vector<std::string> tail(argv.end() - 6, argv.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"--", "/opt/zarno", "--data-dir", "/home/p/.local/share/zarno",
                                              "--deliver-reminder", "3"}));
    // Checks the whole command, not just its tail, because the arguments of a process can be read
    // by other users of the machine.
    for (const std::string& a : argv) EXPECT_EQ(a.find("secret"), std::string::npos) << a;
}

TEST(UserTimerScheduler, AReplacedReminderStopsItsOldTimerAndTheGameLeavesTheShowingToTheTimer) {
    Zarno::Test::TempDir dir;
    FakeProgram run(dir.path(), "systemd-run", 0), control(dir.path(), "systemctl", 0);
    auto timers = std::make_unique<UserTimerScheduler>(Settings(run, control));
    // Kept for WaitForChildren, since desktop owns the scheduler after the move below.
    UserTimerScheduler* raw = timers.get();
    class NoDisplay : public NotificationDisplay {
    public:
        int shows = 0;
        // Counts the call and reports success.
        bool Show(int, const std::string&, const std::string&) override { return ++shows > 0; }
        void Pump() override {}
    };
    auto display = std::make_unique<NoDisplay>();
    NoDisplay* shown = display.get();
    DateTime now = At(9);
    DesktopNotifications desktop(std::make_unique<NotificationSchedule>(dir.path() / "r.sqlite"),
                                 std::move(display), std::move(timers), [&] { return now; });
    int received = 0;
    desktop.events().received = [&](const std::vector<ScheduledNotification>& list) {
        received += static_cast<int>(list.size());
    };
    ASSERT_TRUE(desktop.Initialize({}));
    desktop.ScheduleAt(At(10), "a", "b", 3, -1);
    // The same id with a later time replaces the first reminder. Its unit name contains the due
    // time, so the two timers have different names and the old one can be stopped by its own.
    desktop.ScheduleAt(At(11), "a", "b", 3, -1);
    ASSERT_TRUE(raw->WaitForChildren(5000));
    EXPECT_NE(control.Calls().find("stop\n--\nzarno-reminder-3-" +
                                   std::to_string(At(10).SecondsSinceEpoch()) + ".timer\n"),
              std::string::npos)
        << control.Calls();
    // The reminder is due and its timer was accepted, so the game reports it as received but
    // leaves the display alone; showing it as well would put it on the desktop twice.
    now = At(11);
    desktop.Update();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(shown->shows, 0);
}

TEST(UserTimerScheduler, ARefusedTimerTurnsTheSchedulerOffOnceAndLeavesTheReminderToTheGame) {
    Zarno::Test::TempDir dir;
    FakeProgram run(dir.path(), "systemd-run", 1), control(dir.path(), "systemctl", 0);
    LogCapture capture;
    UserTimerScheduler timers(Settings(run, control));
    // The unit name comes back although the script will fail, because the exit status is not known
    // until the child has ended.
    EXPECT_FALSE(timers.Hand(2, At(10), "t", "x").empty());
    ASSERT_TRUE(timers.WaitForChildren(5000));
    EXPECT_EQ(timers.TakeFailures(), std::vector<int>{2});
    EXPECT_FALSE(timers.available());
    // Once off, the scheduler returns an empty name, which tells the caller that no timer holds
    // this reminder. The single warning counted below covers both calls.
    EXPECT_TRUE(timers.Hand(3, At(10), "t", "x").empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(UserTimerScheduler, WithoutAUserManagerItIsOffFromTheStart) {
    // requireUserManager keeps its default here, unlike in Settings, so the result depends on the
    // session the test runs in; where a manager exists the test is skipped.
    UserTimerSettings s;
    s.runProgram = "/nonexistent/systemd-run";
    UserTimerScheduler timers(s);
    if (timers.available()) GTEST_SKIP() << "this session has a systemd user manager";
    EXPECT_TRUE(timers.Hand(2, At(10), "t", "x").empty());
}

}  // namespace
}  // namespace Zarno
