/*
 * Drives ReminderCourier against a real NotificationSchedule in a temporary directory and a
 * scripted display, so no desktop is needed. Deliver takes only an id, so the title seen on the
 * display must come from the stored entry. A click reaches the courier through onClicked, and the
 * launcher lambda records the command line instead of starting a process.
 */
#include <gtest/gtest.h>

#include "app/ReminderCourier.h"
#include "platform/core/Log.h"
#include "platform/notifications/NotificationDisplay.h"
#include "platform/notifications/NotificationSchedule.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// A desktop whose player clicks the notification, or closes it, as the test says.
class PlayerDisplay : public NotificationDisplay {
public:
    bool clicks = false;
    // Stays -1 until Show runs, which lets a test tell that nothing was displayed.
    int shown = -1;
    std::string title;
    bool Show(int id, const std::string& t, const std::string&) override {
        shown = id;
        title = t;
        open_ = true;
        return true;
    }
    // Answers the open notification once: open_ is cleared before the callback, so HasOpen is
    // already false inside it and a further Pump does nothing.
    void Pump() override {
        if (!open_) return;
        open_ = false;
        if (clicks && onClicked) onClicked(shown);
    }
    bool HasOpen() const override { return open_; }

private:
    bool open_ = false;
};

TEST(ReminderCourier, AClickOnTheStoredReminderStartsTheGameToHearItOpened) {
    Zarno::Test::TempDir dir;
    NotificationSchedule schedule(dir.path() / NotificationSchedule::kFileName);
    StoredReminder stored;
    stored.notification = {2, *DateTime::FromCivil(2026, 12, 24, 10, 0, 0), "Daily reward is ready", "x", -1};
    stored.timerUnit = "zarno-reminder-2-1";
    schedule.Put(stored);
    const std::vector<std::string> game = {"/opt/zarno", "--data-dir", "/d", "--opened-from-reminder"};
    // Both passes deliver the same stored entry, so the second also relies on the first having
    // left it in the schedule.
    for (const bool clicks : {true, false}) {
        PlayerDisplay display;
        display.clicks = clicks;
        std::vector<std::vector<std::string>> started;
        ReminderCourier courier(schedule, display, [&](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
        EXPECT_EQ(courier.Deliver(2, game, std::chrono::seconds(5)), 0);
        EXPECT_EQ(display.title, "Daily reward is ready");
        if (clicks) {
            ASSERT_EQ(started.size(), 1u);
            // The id is appended as the last argument: delivering 2 turns the four given arguments
            // into five, ending in "2".
            EXPECT_EQ(started[0], (std::vector<std::string>{"/opt/zarno", "--data-dir", "/d",
                                                            "--opened-from-reminder", "2"}));
        } else {
            EXPECT_TRUE(started.empty()) << "closed without a click";
        }
    }
    // The game reports it as received at its next start.
    EXPECT_EQ(schedule.All().size(), 1u);
}

TEST(ReminderCourier, AReminderNoLongerStoredShowsNothing) {
    Zarno::Test::TempDir dir;
    NotificationSchedule schedule(dir.path() / NotificationSchedule::kFileName);
    PlayerDisplay display;
    ReminderCourier courier(schedule, display, [](const std::vector<std::string>&) { return true; });
    LogCapture quiet;
    // A missing id still returns 0, so the exit value alone does not tell whether anything was
    // shown.
    EXPECT_EQ(courier.Deliver(3, {"/opt/zarno"}, std::chrono::seconds(1)), 0);
    EXPECT_EQ(display.shown, -1);
}

}  // namespace
}  // namespace Zarno
