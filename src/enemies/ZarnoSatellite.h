#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Circles `ball` about the world vertical at its starting distance and height, `rotateSpeed` degrees
// a second (positive turns forward towards right), keeping the centre's rotation. Runs in and out of
// play.
class ZarnoSatellite : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ObjectHandle ball;        // the centre
    float rotateSpeed = 45.0f;       // degrees per second
    Zarno::Vec3 playerOffset{0.0f};  // own position minus the centre's, metres

    void OnStart() override;
    void OnFrame() override;

private:
    // True once playerOffset has been measured from the centre: at set-up, or in the first frame that
    // has a centre when it was missing then.
    bool offsetTaken_ = false;
    bool missingCentreLogged_ = false;
};

}  // namespace Fendrik
