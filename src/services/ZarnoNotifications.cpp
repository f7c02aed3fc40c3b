/*
 * Connects the notification package to the game's texts, saved progress and analytics. OnStart
 * checks the remote switch, hooks the package's events and then initialises it; OnDestroy unhooks
 * them. The two Schedule methods may be called at other times and return early while the package
 * is absent or not initialised. Their texts are looked up when a reminder is scheduled, so they
 * are in the language loaded at that moment.
 */
#include "services/ZarnoNotifications.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "progress/ZarnoDataManager.h"
#include "services/CloudStat.h"
#include "services/FreeCoinsInterval.h"
#include "services/ZarnoLocalizationManager.h"

namespace Fendrik {

using Zarno::Log;

namespace {
// Reminders carry no badge change.
constexpr int kBadgeUnchanged = -1;
}  // namespace

ZarnoNotifications* ZarnoNotifications::Instance(Zarno::Engine& engine) {
    return engine.FindCached<ZarnoNotifications>();
}

// Looked up again on each use instead of being kept. The result may be null, and the callers test
// for it.
Zarno::LocalNotifications* ZarnoNotifications::Package() const {
    return engine().GetService<Zarno::LocalNotifications>();
}

void ZarnoNotifications::OnCreate() {
    engine().MarkPersistent(&object());
}

void ZarnoNotifications::OnStart() {
    // Read when this component starts: a fetch of the same run that lands later does not count.
    if (!CloudStat::GetValueBoolean(engine(), CloudStat::RCKEY_NS_NOTI_ENABLED)) {
        Log::Info("ZarnoNotifications: notifications are switched off remotely for this run");
        // Neither the event handlers nor Initialize are reached, and subscribed_ stays false, so
        // OnDestroy leaves the package's events alone.
        return;
    }
    if (Zarno::LocalNotifications* package = Package()) {
        Zarno::NotificationEvents& events = package->events();
        // These handlers capture this, so they must be removed before the component goes away,
        // which OnDestroy does.
        events.initialized = [this] { OnInitialized(); };
        events.registrationFailed = [this](const std::string& error) { OnPushRegistrationFailed(error); };
        events.clicked = [this](const Zarno::ScheduledNotification& n) { OnNotificationClicked(n); };
        events.received = [this](const std::vector<Zarno::ScheduledNotification>& list) {
            OnNotificationsReceived(list);
        };
        subscribed_ = true;
    }
    // Comes after the handlers are set, so an event raised during initialisation finds them in
    // place.
    Initialize();
}

void ZarnoNotifications::OnDestroy() {
    // Clears the whole set of handlers, so it is done only by an instance that set them. An
    // instance that did not subscribe would otherwise wipe another's.
    if (Zarno::LocalNotifications* package = Package(); package != nullptr && subscribed_) {
        package->events() = {};
    }
    subscribed_ = false;
}

void ZarnoNotifications::Initialize() {
    Zarno::LocalNotifications* package = Package();
    Zarno::NotificationInitOptions options;
    options.handleReceivedInApp = true;
    options.firstId = 0;
    options.incrementalIds = false;
    // An absent package and a failed initialisation end in the same warning, and the game goes on
    // without reminders.
    if (package != nullptr && package->Initialize(options)) {
        Log::Info("ZarnoNotifications: local notifications initialised successfully");
    } else {
        Log::Warning("ZarnoNotifications: local notifications failed to initialise; no reminders this run");
    }
}

std::string ZarnoNotifications::Text(const std::string& key, const std::string& fallback) const {
    const ZarnoLocalizationManager* lang = ZarnoLocalizationManager::Instance(engine());
    // Asks with an empty default so that a missing key and an empty text look the same, and both
    // give the fallback.
    const std::string value = lang != nullptr ? lang->GetValue(key, "") : std::string();
    return value.empty() ? fallback : value;
}

void ZarnoNotifications::ScheduleLocalDailyRewardNotification() {
    Zarno::LocalNotifications* package = Package();
    if (package == nullptr || !package->IsInitialized()) return;
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // With 5 rewards collected the reminder is still scheduled; with 6 it is not. Without a data
    // manager there is no count to test, and it is scheduled.
    if (data != nullptr && data->GetDailyRewardedDays() > kLastRemindedDailyReward) return;
    // The same local clock time on the next day.
    const auto* clock = engine().GetService<Zarno::DeviceClock>();
    // Uses a clock made on the spot when the engine has no DeviceClock service, so a reminder can
    // still be timed.
    const Zarno::DateTime now = clock != nullptr ? clock->LocalNow() : Zarno::DeviceClock().LocalNow();
    package->ScheduleAt(now.AddDays(1), Text("dailyrewardtitle", "Daily reward is ready"),
                        Text("dailyrewardcontent", "Collect your daily reward now!"),
                        DAILY_REWARD_NOTIFICATION_ID, kBadgeUnchanged);
}

void ZarnoNotifications::ScheduleLocalAdsRewardNotification() {
    Zarno::LocalNotifications* package = Package();
    if (package == nullptr || !package->IsInitialized()) return;
    // The interval is in minutes and is multiplied by 60 below: 30 minutes become 1800. The 64-bit
    // type keeps that product in range for long intervals.
    const std::int64_t minutes = FreeCoinsInterval::Minutes(engine());
    package->ScheduleAfter(minutes * 60, Text("freerewardtitle", "Free coins is ready"),
                           Text("freerewardcontent", "Collect free coins now!"), REWARD_VIDEO_NOTIFICATION_ID,
                           kBadgeUnchanged);
}

// The badge is reset here because the reminders themselves pass kBadgeUnchanged.
void ZarnoNotifications::OnInitialized() {
    if (Zarno::LocalNotifications* package = Package()) package->SetBadgeNumber(0);
}

void ZarnoNotifications::OnPushRegistrationFailed(const std::string& error) {
    Log::Info("OnPushRegistrationFailed ", error);
}

// The notification's details are not used, so opening either reminder logs the same event.
void ZarnoNotifications::OnNotificationClicked(const Zarno::ScheduledNotification&) {
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogSimpleEvent(CloudStat::EVENT_NS_NOTI_OPEN);
    Log::Info("OnNotificationClicked");
}

// Logs one event per call, whatever the length of the list: three notifications delivered together
// count once.
void ZarnoNotifications::OnNotificationsReceived(const std::vector<Zarno::ScheduledNotification>&) {
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        cloud->LogSimpleEvent(CloudStat::EVENT_NS_NOTI_RECEIVED);
    }
    Log::Info("OnNotificationsReceived");
}

// The schedule calls are offered as handlers by name; the package's events reach their methods
// through the lambdas set in OnStart.
void ZarnoNotifications::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoNotifications>("ZarnoNotifications")
        .Handler("ScheduleLocalDailyRewardNotification",
                 &ZarnoNotifications::ScheduleLocalDailyRewardNotification)
        .Handler("ScheduleLocalAdsRewardNotification",
                 &ZarnoNotifications::ScheduleLocalAdsRewardNotification);
}

}  // namespace Fendrik
