/*
 * Drives DesktopNotifications with a recording display, a clock the test sets and a schedule file
 * in a temporary directory. Time passes when a test assigns now_, and reminders that have fallen
 * due are handled on the next Update or, after a restart, in Initialize. Destroying one instance
 * and making another on the same file plays the part of closing and restarting the game. What was
 * shown, received and clicked is collected through the display and the event handlers. The last
 * test opens a NotificationSchedule directly on a damaged file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/notifications/DesktopNotifications.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// What the desktop was asked to show.
class RecordingDisplay : public NotificationDisplay {
public:
    struct Shown {
        int id;
        std::string title;
        std::string text;
    };
    bool Show(int id, const std::string& title, const std::string& text) override {
        shown->push_back({id, title, text});
        return true;
    }
    void Pump() override {}
    // Shared so that a test can keep the record after the display itself has moved into
    // DesktopNotifications.
    std::shared_ptr<std::vector<Shown>> shown = std::make_shared<std::vector<Shown>>();
};

DateTime At(int day, int hour, int minute = 0) {
    // Dereferences the result without a check, so day, hour and minute have to form a valid date
    // in December 2026.
    return *DateTime::FromCivil(2026, 12, day, hour, minute, 0);
}

// A desktop on a schedule file that outlives it (one instance is one run of the game), with a clock the
// test sets, and every event counted.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Each call starts a new run on the same file. shown_ is replaced by the new display's record,
    // while received_ and clicked_ go on collecting across runs.
    std::unique_ptr<DesktopNotifications> Run(std::unique_ptr<UserTimerScheduler> timers = nullptr) {
        auto display = std::make_unique<RecordingDisplay>();
        shown_ = display->shown;
        auto desktop = std::make_unique<DesktopNotifications>(
            std::make_unique<NotificationSchedule>(dir_.path() / NotificationSchedule::kFileName),
            std::move(display), std::move(timers), [this] { return now_; });
        // The handlers are set before Initialize because it already reports reminders that fell
        // due while the game was closed; set later, they would miss those.
        desktop->events().received = [this](const std::vector<ScheduledNotification>& list) {
            for (const auto& n : list) received_.push_back(n.id);
        };
        desktop->events().clicked = [this](const ScheduledNotification& n) { clicked_.push_back(n.id); };
        EXPECT_TRUE(desktop->Initialize({}));
        return desktop;
    }

    Zarno::Test::TempDir dir_;
    DateTime now_ = At(23, 10);
    std::shared_ptr<std::vector<RecordingDisplay::Shown>> shown_;
    std::vector<int> received_;
    std::vector<int> clicked_;
};

TEST_F(DesktopNotificationsTest, AReminderDueWhileClosedIsShownAndReceivedAtTheNextStart) {
    {
        // The first run ends with this block, so no instance is alive when the reminder falls due.
        auto run = Run();
        run->ScheduleAt(At(24, 10), "Daily reward is ready", "Collect it!", 2, -1);
        // Four hours after the clock's 10:00 make this due at 14:00 on the 23rd.
        run->ScheduleAfter(4 * 3600, "Free coins", "Watch a video", 3, -1);
        run->Update();
        EXPECT_TRUE(shown_->empty());
    }
    now_ = At(23, 15);  // the free coins fell due at 14:00, the daily reward not yet
    auto next = Run();
    ASSERT_EQ(shown_->size(), 1u);
    EXPECT_EQ((*shown_)[0].id, 3);
    EXPECT_EQ((*shown_)[0].title, "Free coins");
    EXPECT_EQ(received_, std::vector<int>{3});
    ASSERT_EQ(next->Pending().size(), 1u);
    EXPECT_EQ(next->Pending()[0].dueLocal, At(24, 10));
}

TEST_F(DesktopNotificationsTest, SchedulingAgainUnderAnIdReplacesThePendingReminder) {
    auto run = Run();
    run->ScheduleAt(At(24, 10), "old", "old", 2, -1);
    now_ = At(23, 11);
    run->ScheduleAt(At(24, 11), "new", "new", 2, -1);
    ASSERT_EQ(run->Pending().size(), 1u);
    EXPECT_EQ(run->Pending()[0].title, "new");
    // At 10:30 the old reminder for 10:00 would be due and the new one for 11:00 is not, so an
    // empty list shows that the old one is really gone.
    now_ = At(24, 10, 30);
    run->Update();
    EXPECT_TRUE(received_.empty());
    now_ = At(24, 11);
    run->Update();
    // The second Update at the same time proves that a delivered reminder is not reported again.
    run->Update();
    EXPECT_EQ(received_, std::vector<int>{2});  // once
    EXPECT_TRUE(run->Pending().empty());
}

TEST_F(DesktopNotificationsTest, AClickOnAShownReminderIsReportedAndRaisesTheWindow) {
    auto display = std::make_unique<RecordingDisplay>();
    // Taken before the display is moved away; it stays valid for as long as desktop lives.
    RecordingDisplay* raw = display.get();
    DesktopNotifications desktop(std::make_unique<NotificationSchedule>(dir_.path() / "r.sqlite"),
                                 std::move(display), nullptr, [this] { return now_; });
    int raised = 0;
    desktop.SetRaiseWindow([&] { ++raised; });
    std::vector<int> clicked;
    desktop.events().clicked = [&](const ScheduledNotification& n) { clicked.push_back(n.id); };
    ASSERT_TRUE(desktop.Initialize({}));
    // Due exactly at the clock's present time, which already counts as due on the next Update.
    desktop.ScheduleAt(At(23, 10), "t", "x", 3, -1);
    desktop.Update();
    raw->onClicked(3);
    // An id without a reminder must neither reach the handler nor raise the window, so both counts
    // below stay at one.
    raw->onClicked(7);  // not one of ours
    EXPECT_EQ(clicked, std::vector<int>{3});
    EXPECT_EQ(raised, 1);
}

TEST_F(DesktopNotificationsTest, AGameStartedFromAReminderHearsItOpenedAfterItArrived) {
    {
        auto run = Run();
        run->ScheduleAt(At(23, 12), "Free coins", "Watch a video", 3, -1);
    }
    now_ = At(23, 13);
    auto display = std::make_unique<RecordingDisplay>();
    DesktopNotifications desktop(
        std::make_unique<NotificationSchedule>(dir_.path() / NotificationSchedule::kFileName),
        std::move(display), nullptr, [this] { return now_; });
    std::vector<std::string> order;
    desktop.events().received = [&](const std::vector<ScheduledNotification>& list) {
        for (const auto& n : list) order.push_back("received " + n.title);
    };
    desktop.events().clicked = [&](const ScheduledNotification& n) { order.push_back("opened " + n.title); };
    // Has to come before Initialize, which first reports the overdue reminder as received and then
    // as opened. A game can thus rely on knowing a reminder before it hears of the click.
    desktop.SetOpenedFrom(3);
    ASSERT_TRUE(desktop.Initialize({}));
    EXPECT_EQ(order, (std::vector<std::string>{"received Free coins", "opened Free coins"}));
}

TEST_F(DesktopNotificationsTest, NothingIsScheduledBeforeInitialisation) {
    DesktopNotifications desktop(std::make_unique<NotificationSchedule>(dir_.path() / "r.sqlite"),
                                 std::make_unique<RecordingDisplay>(), nullptr, [this] { return now_; });
    // Without Initialize the call is dropped and not kept for later.
    desktop.ScheduleAt(At(24, 10), "t", "x", 2, -1);
    EXPECT_FALSE(desktop.IsInitialized());
    EXPECT_TRUE(desktop.Pending().empty());
}

TEST(NotificationScheduleTest, ADamagedFileIsMovedAsideAndTheScheduleStartsEmpty) {
    Zarno::Test::TempDir dir;
    const auto file = dir.path() / NotificationSchedule::kFileName;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // schedule opens the file.
    std::ofstream(file) << "not a database at all, just text that is long enough to be read as a header";
    // Has to exist before the schedule, whose constructor already finds the damage and logs it.
    LogCapture capture;
    NotificationSchedule schedule(file);
    // The schedule is still backed by a file: the damaged one was renamed and a new one took its
    // place.
    EXPECT_TRUE(schedule.IsPersistent());
    EXPECT_TRUE(schedule.All().empty());
    bool aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        aside = aside || entry.path().filename().string().rfind("reminders.sqlite.damaged-", 0) == 0;
    }
    EXPECT_TRUE(aside);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved aside"));
}

}  // namespace
}  // namespace Zarno
