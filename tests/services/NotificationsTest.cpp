/*
 * Drives the reminder component against a scriptable notification package, a fake cloud and a
 * stopped clock. Start first brings the cloud up with the given remote values and only then
 * creates the component, because the component acts on those values when it starts. The tests then
 * schedule reminders and read what the package holds: due times, texts, ids and the events
 * reported to analytics. The package takes its time from the fixture's clock, so moving the clock
 * moves the due times.
 */
#include <gtest/gtest.h>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/FakeConfigBackend.h"
#include "platform/cloud/FakeSocialLogger.h"
#include "platform/core/Log.h"
#include "platform/notifications/FakeNotifications.h"
#include "progress/ProgressFixture.h"
#include "services/CloudStat.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoNotifications.h"

namespace Fendrik {
namespace {

using Zarno::LogLevel;

// The reminders over the scriptable package, with remote values served by the fake cloud (applied by a
// fetch before the component starts, as after the splash screen) and the fixture's clock at 10:00.
class NotificationsTest : public Test::ProgressFixture {
protected:
    // The base fixture goes first because the clock used here comes from it. The component types
    // are registered and the services added before Start creates any component.
    void SetUp() override {
        ProgressFixture::SetUp();
        clock_->SetRunning(false);  // due times exact to the second
        RegisterServiceComponents(engine_.factory());
        engine_.AddService<Zarno::SocialEventLogger>(std::make_shared<Zarno::FakeSocialLogger>());
        Zarno::CloudSettings s;
        s.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));
        auto package = std::make_shared<Zarno::FakeNotifications>([this] { return clock_->LocalNow(); });
        // The engine owns the package. This plain pointer keeps the fake's own type, through which
        // the tests read the schedules and fire reminders.
        package_ = package.get();
        engine_.AddService<Zarno::LocalNotifications>(package);
        data_ = MakeManager();
    }

    // The cloud's start-up with these server values, then the notifications component's first frame.
    ZarnoNotifications* Start(std::initializer_list<std::pair<const char*, const char*>> remote = {}) {
        // Has to come before MyStart, whose fetch reads these values.
        for (const auto& [key, value] : remote) cloud_->fake()->Set(key, value);
        engine_.BeginConstruction();
        CloudStat* cloud = engine_.CreateObject("CloudStat")->AddComponent<CloudStat>();
        engine_.EndConstruction();
        cloud->MyStart();
        // The fetch finishes in the background, so each round waits up to 20 milliseconds and then
        // runs a frame. The limit of 200 rounds, about four seconds of waiting, turns a stuck
        // start into a failed expectation and not a hang.
        for (int i = 0; i < 200 && !cloud->cloudInitialized->load(); ++i) {
            cloud_->remoteConfig().WaitIdle(std::chrono::milliseconds(20));
            Frames(1);
        }
        EXPECT_TRUE(cloud->cloudConfigured->load());
        // Drops the events of the cloud's own start, so that EventNames lists only what the
        // reminders report.
        cloud_->analytics().ClearRecorded();
        engine_.BeginConstruction();
        auto* n = engine_.CreateObject("Notifications")->AddComponent<ZarnoNotifications>();
        engine_.EndConstruction();
        Frames(1);
        return n;
    }

    // A language table for the run, as the localization manager reads it.
    void UseTable(const char* table) {
        Zarno::LogCapture quiet;  // the manager has no table files of its own here
        engine_.BeginConstruction();
        auto* lang = engine_.CreateObject("Lang")->AddComponent<ZarnoLocalizationManager>();
        engine_.EndConstruction();
        Frames(1);
        // Comes after the manager's first frame, so that its own start-up load cannot replace this
        // table.
        lang->ParseLanguage(table);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
        return names;
    }

    Zarno::CloudService* cloud_ = nullptr;
    Zarno::FakeNotifications* package_ = nullptr;
    ZarnoDataManager* data_ = nullptr;
};

// With the switch at "0" the package is never initialised, and later schedule calls must do
// nothing by themselves: callers don't have to ask whether reminders are on.
TEST_F(NotificationsTest, TheRemoteSwitchOffLeavesThePackageUninitialisedAndSchedulesNothing) {
    ZarnoNotifications* n = Start({{CloudStat::RCKEY_NS_NOTI_ENABLED, "0"}});
    EXPECT_FALSE(package_->initOptions.has_value());
    n->ScheduleLocalDailyRewardNotification();
    n->ScheduleLocalAdsRewardNotification();
    EXPECT_EQ(package_->schedules, 0);
    EXPECT_TRUE(package_->Pending().empty());
}

TEST_F(NotificationsTest, InitialisationClearsTheBadgeAndAFailureIsOnlyAWarning) {
    Start();
    ASSERT_TRUE(package_->initOptions.has_value());
    EXPECT_TRUE(package_->initOptions->handleReceivedInApp);
    EXPECT_EQ(package_->initOptions->firstId, 0);
    EXPECT_FALSE(package_->initOptions->incrementalIds);
    EXPECT_EQ(package_->badge(), 0);

    Zarno::FakeNotifications failing([this] { return clock_->LocalNow(); });
    failing.SetInitializeSucceeds(false);
    // The fake lives on the stack, so the shared pointer gets a deleter that does nothing; a
    // normal one would delete a local variable.
    engine_.AddService<Zarno::LocalNotifications>(
        std::shared_ptr<Zarno::LocalNotifications>(&failing, [](Zarno::LocalNotifications*) {}));
    Zarno::LogCapture capture;
    engine_.BeginConstruction();
    auto* again = engine_.CreateObject("Again")->AddComponent<ZarnoNotifications>();
    engine_.EndConstruction();
    Frames(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "failed to initialise"));
    // After a failed start the component stays usable, but its schedule calls reach nobody.
    again->ScheduleLocalDailyRewardNotification();
    EXPECT_EQ(failing.schedules, 0);
    // Replaces the local fake before it goes out of scope, so that the engine is not left with a
    // pointer to a dead object.
    engine_.AddService<Zarno::LocalNotifications>(
        std::make_shared<Zarno::FakeNotifications>([this] { return clock_->LocalNow(); }));
}

TEST_F(NotificationsTest, TheDailyReminderIsDueADayLaterUntilSixRewardsAreCollected) {
    ZarnoNotifications* n = Start();
    // The limit lies between 5 and 6: five collected rewards still schedule a reminder, six or
    // more do not. The counter is reset each round because it adds up over calls.
    for (const auto& [collected, scheduled] : {std::pair{0, true}, {5, true}, {6, false}, {9, false}}) {
        store_->SetInt("daily_rewarded_days", collected);
        package_->schedules = 0;
        n->ScheduleLocalDailyRewardNotification();
        EXPECT_EQ(package_->schedules, scheduled ? 1 : 0) << collected << " collected";
    }
    // Scheduling again an hour later moves the one reminder: due a day after the second time.
    store_->SetInt("daily_rewarded_days", 0);
    // The clock moves from 10:00 to 11:00 on the 23rd, so the moved reminder is due at 11:00 on
    // the 24th. A single pending entry shows that the fixed id replaces the earlier reminder.
    clock_->Advance(3600);
    n->ScheduleLocalDailyRewardNotification();
    const auto pending = package_->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, ZarnoNotifications::DAILY_REWARD_NOTIFICATION_ID);
    EXPECT_EQ(pending[0].dueLocal.ToString(), "2026-12-24 11:00:00");
    EXPECT_EQ(pending[0].badge, -1);
}

// The remote value is in minutes: 240 from 10:00 gives 14:00, and 30 gives 10:30. A value of -15
// is raised to zero, so the reminder is due at once and not in the past.
TEST_F(NotificationsTest, TheFreeCoinsReminderWaitsOneIntervalAndANegativeIntervalCountsAsNone) {
    struct Case {
        const char* minutes;
        const char* due;
    };
    for (const Case& k : {Case{"240", "2026-12-23 14:00:00"}, Case{"30", "2026-12-23 10:30:00"},
                          Case{"-15", "2026-12-23 10:00:00"}}) {
        SCOPED_TRACE(k.minutes);
        ZarnoNotifications* n = Start({{CloudStat::RCKEY_NS_GAME_FREE_COIN_MIN, k.minutes}});
        Zarno::LogCapture capture;
        n->ScheduleLocalAdsRewardNotification();
        // The second call has to replace the first, which leaves one pending reminder.
        n->ScheduleLocalAdsRewardNotification();
        const auto pending = package_->Pending();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].id, ZarnoNotifications::REWARD_VIDEO_NOTIFICATION_ID);
        EXPECT_EQ(pending[0].dueLocal.ToString(), k.due);
        // Start creates both objects anew in each round, so the old pair is removed first.
        // Otherwise two components would be listening at once.
        engine_.DestroyImmediate(engine_.FindPath("Notifications"));
        engine_.DestroyImmediate(engine_.FindPath("CloudStat"));
    }
}

TEST_F(NotificationsTest, TitlesAndTextsComeFromTheTableWithEnglishFallbacks) {
    ZarnoNotifications* n = Start();
    // No table at all, then a table with the keys (one left empty).
    n->ScheduleLocalDailyRewardNotification();
    n->ScheduleLocalAdsRewardNotification();
    auto pending = package_->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "Daily reward is ready");
    EXPECT_EQ(pending[0].text, "Collect your daily reward now!");
    EXPECT_EQ(pending[1].title, "Free coins is ready");
    EXPECT_EQ(pending[1].text, "Collect free coins now!");
    // Both ways to lack a text are covered: "dailyrewardcontent" is present but empty, and
    // "freerewardcontent" is absent. Either one falls back to English, while the titles come from
    // the table.
    UseTable("dailyrewardtitle = Täglich!\ndailyrewardcontent =\nfreerewardtitle = Münzen\n");
    n->ScheduleLocalDailyRewardNotification();
    n->ScheduleLocalAdsRewardNotification();
    // Scheduling again replaced the reminders under their ids, so the same two positions now hold
    // the new texts.
    pending = package_->Pending();
    EXPECT_EQ(pending[0].title, "Täglich!");
    EXPECT_EQ(pending[0].text, "Collect your daily reward now!");
    EXPECT_EQ(pending[1].title, "Münzen");
    EXPECT_EQ(pending[1].text, "Collect free coins now!");
}

TEST_F(NotificationsTest, ReceivedAndOpenedRemindersAreReported) {
    ZarnoNotifications* n = Start();
    n->ScheduleLocalDailyRewardNotification();
    n->ScheduleLocalAdsRewardNotification();
    // Firing reports a reminder as received and clicking reports it as opened, one event each. The
    // clicked one is no longer pending, so firing it afterwards returns false and adds no event.
    ASSERT_TRUE(package_->Fire(2));
    ASSERT_TRUE(package_->Click(3));
    EXPECT_FALSE(package_->Fire(3));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ns_noti_received", "ns_noti_open"}));
    // Gone with the component: the package reaches nobody.
    engine_.DestroyImmediate(&n->object());
    // Scheduled directly at the package, past the component, to show that it still delivers. The
    // event count stays at two because the destroyed component no longer listens.
    package_->ScheduleAfter(0, "t", "x", 4, -1);
    EXPECT_TRUE(package_->Fire(4));
    EXPECT_EQ(EventNames().size(), 2u);
}

}  // namespace
}  // namespace Fendrik
