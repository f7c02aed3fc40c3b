#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/device/DateTime.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The main menu's free-coins button (on the button's own object). Once per free-coins interval the
// player may watch a rewarded video for 5 to 10 % of their coins (at least of 1000). Counting down it
// shows the time left and explains the wait when tapped; when the reward is available it shows the
// ready text, and waits greyed with its loading indicator while no video is loaded.
class TimerReward : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Text> timerText;
    Zarno::ObjectHandle timer;
    Zarno::ObjectHandle loading;
    Zarno::ComponentRef<Zarno::Text> sceneCoinText;
    // The moment (device local time) from which the next reward is available.
    Zarno::DateTime toTime;

    void OnStart() override;
    void OnFrame() override;
    void OnClicked();
    void OnVideoRewarded();

    // "H:MM:SS" of a remaining time in seconds: the hours part without whole days, minutes and seconds
    // with two digits.
    static std::string Countdown(std::int64_t seconds);
    // The reward for a draw n (5..10) and a balance: n % of the balance, at least of 1000, as the
    // single-precision product of the integer n × base and 0.01, truncated.
    static int RewardFor(int n, int balance);
    // toTime as text, for the console.
    std::string ToTimeText() const { return toTime.ToString(); }

private:
    Zarno::DateTime Now() const;
    std::int64_t IntervalSeconds() const;
    std::string Text(const std::string& key, const std::string& fallback) const;
};

}  // namespace Fendrik
