#pragma once

#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The "Start" screen while the main menu is being built: the currency bar and one play button that
// opens the last level played (the first level on a fresh install).
class StartScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    void OnPlayClicked();
};

}  // namespace Fendrik
