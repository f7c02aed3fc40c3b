#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A platform or hazard that travels back and forth along its waypoints while the level is in play:
// each frame it closes in on the current waypoint by a growing share of the remaining way, landing on
// it when `timer` reaches 1, then heads for the next one (0, 1, 2, 1, 0, 1, ...). Give it a kinematic
// RigidBody (or colliders without one) so that what rides on it is carried along.
class ZarnoPathFollow : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float speed = 0.0f;                      // growth of `timer` per second
    std::vector<Zarno::ObjectHandle> nodes;  // waypoints, at least two
    int currentNodeId = 0;                   // the waypoint being approached
    bool movingUp = true;                    // direction of travel along `nodes`
    float timer = 0.0f;                      // approach parameter for the current waypoint, 0..1

    void OnStart() override;
    // Only while the level is in play; outside play it holds still, keeping `timer`.
    void OnFrame() override;

private:
    // The waypoint being approached, or null (logged once) when the path cannot be followed: fewer than
    // two waypoints, an index outside the list, or a waypoint that was destroyed.
    Zarno::GameObject* CurrentNode();
    void ChooseNextNode();

    bool faultLogged_ = false;
};

}  // namespace Fendrik
