#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Text.h"
#include "progress/BallData.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// One day cell of the daily-reward calendar (the object also carries the cell's button). Its state is
// chosen at its first frame from the stored count of collected cells and the date of the last
// collection: collected, not ready, or collectable now (highlighted, pulsing, its button live).
class DailyReward : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    enum class RewardStatus : int { Rewared = 0, NotReady = 1, ReadyNow = 2 };

    // The cell drawn larger, as the calendar's last (seventh) day.
    static constexpr int kBigDay = 6;
    static constexpr float kBigScale = 1.2f;

    Zarno::ObjectHandle selected;
    Zarno::ObjectHandle boardOn;
    Zarno::ObjectHandle boardOff;
    Zarno::ObjectHandle coinIcon;
    Zarno::ObjectHandle gemIcon;
    Zarno::ObjectHandle check;
    Zarno::ComponentRef<Zarno::Text> dayText;
    Zarno::ComponentRef<Zarno::Text> countText;
    CurrencyType currencyType = CurrencyType::Coin;
    int count = 0;
    int theDay = 0;  // 0-based position in the calendar
    float speed = 1.0f;
    float magnitude = 1.0f;
    float change = 0.0f;  // the last pulse increment
    RewardStatus status = RewardStatus::NotReady;

    void OnStart() override;
    void OnPhysicsStep() override;

    // The cell's button; live only in ReadyNow.
    void OnClicked();
    void SetRewarded();
    void SetNotReady();
    void SetCanRewardNow();

    // The state the cell opens in, from the stored progress and today's local date.
    static RewardStatus ChooseStatus(int theDay, int collected, const std::string& lastDate,
                                     const std::string& today, int levelStars);

private:
    void ApplyLook(bool boardOnShown, bool selectedShown, bool iconsShown, bool checkShown, bool countShown,
                   bool interactable, const Zarno::Color& textColor);
    void SetResting();
};

}  // namespace Fendrik
