#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On the level's HUD layer (a rect that fills the canvas): a coin or star picked up flies from where
// it was on the screen to its HUD counter, shrinking a little, and vanishes there.
class PickUpFlight : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    enum Kind : int { Coin = 0, Star = 1 };

    Zarno::AssetRef coinIcon;
    Zarno::AssetRef starIcon;
    Zarno::ObjectHandle coinTarget;  // the HUD's coin counter icon
    Zarno::ObjectHandle starTarget;  // the HUD's star counter icon
    float duration = 0.6f;           // seconds of game time
    float size = 90.0f;              // canvas units

    // Starts a flight from the world position `world`, as the level's main camera sees it.
    void Launch(const Zarno::Vec3& world, int kind);
    void OnFrame() override;
    int FlightsInAir() const { return static_cast<int>(flights_.size()); }

private:
    struct Flight {
        Zarno::ObjectHandle icon;
        Zarno::ObjectHandle target;
        Zarno::Vec2 from{0.0f};  // canvas units from this layer's lower-left corner
        float t = 0.0f;          // 0..1
    };
    std::vector<Flight> flights_;
};

}  // namespace Fendrik
