#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Base of every ball controller. Coins, stars and monsters only need these two questions answered.
class ZarnoPlayer : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Stored as its integer value.
    enum class Status : int { ROLLING = 0, FLYING = 1, LANDING = 2, FREEZE = 3 };

    std::string TAG = "KickBall";
    Status status = Status::ROLLING;

    virtual void Revive() {}
    virtual bool isReviving() const { return false; }

    // Writes TAG, a blank and `log` to the engine log.
    void Log(const std::string& log) const;
};

}  // namespace Fendrik
