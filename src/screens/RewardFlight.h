#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Text.h"
#include "progress/BallData.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On a screen's overlay layer (a rect that fills the canvas): a reward that was just paid flies as a
// little stream of coins or gems from where it was collected to its counter in the currency bar, which
// bumps as each one lands and ticks up from the old balance to the new one.
class RewardFlight : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::AssetRef coinIcon;
    Zarno::AssetRef gemIcon;
    Zarno::ObjectHandle coinTarget;                // the currency bar's coin pill
    Zarno::ObjectHandle gemTarget;                 // the currency bar's gem pill
    Zarno::ComponentRef<Zarno::Text> coinCounter;  // the pills' numbers, ticked up as the icons land
    Zarno::ComponentRef<Zarno::Text> gemCounter;
    float duration = 0.55f;  // seconds of unscaled time, each icon
    float stagger = 0.07f;   // seconds between two icons
    float size = 96.0f;      // canvas units
    int maxIcons = 8;

    // Starts the stream from the centre of `from`'s rectangle; more icons for larger amounts, up to
    // maxIcons. Called after the reward was credited: the counter then counts up to the wallet's
    // balance.
    void Launch(const Zarno::GameObject& from, CurrencyType currency, int amount);
    void OnFrame() override;
    int FlightsInAir() const { return static_cast<int>(flights_.size()); }
    static int IconsFor(int amount, int maxIcons);

private:
    struct Flight {
        Zarno::ObjectHandle icon;
        Zarno::ObjectHandle target;
        Zarno::Vec2 from{0.0f};  // canvas units from this layer's lower-left corner
        float t = 0.0f;          // below 0 while waiting for its turn, then 0..1
    };
    struct Bump {
        Zarno::ObjectHandle target;
        float left = 0.0f;  // seconds
    };
    // A counter on its way from one balance to another.
    struct Tick {
        Zarno::ComponentRef<Zarno::Text> label;
        int from = 0;
        int to = 0;
        int icons = 0;
        int landed = 0;
    };
    void Land(const Zarno::ObjectHandle& target);
    void StartTick(CurrencyType currency, int amount, int icons);
    void ShowTicks();
    void AnimateBumps(float dt);

    std::vector<Flight> flights_;
    std::vector<Bump> bumps_;
    std::vector<Tick> ticks_;
};

}  // namespace Fendrik
