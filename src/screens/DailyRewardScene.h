#pragma once

#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The daily-reward screen ("dailyReward"): the calendar of day cells under the currency bar.
class DailyRewardScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    static DailyRewardScene* Instance(Zarno::Engine& engine);

    void OnBackClicked();
    void OnEscape() override { OnBackClicked(); }
};

}  // namespace Fendrik
