#pragma once

namespace Fendrik {

// The two reminders that the main menu pushes out at every start: the daily reward's (a day later)
// and, while a rewarded video is ready, the free coins'. Implemented by the component that owns the
// device's local notifications, which the screens find among the loaded scenes; a run without one
// schedules nothing.
class RewardReminders {
public:
    virtual ~RewardReminders() = default;
    virtual void ScheduleLocalDailyRewardNotification() = 0;
    virtual void ScheduleLocalAdsRewardNotification() = 0;
};

}  // namespace Fendrik
