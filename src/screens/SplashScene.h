#pragma once

#include <memory>

#include "platform/ui/Image.h"
#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The first screen: starts the cloud service, waits at most 20 × 0.5 s for its configuration, reports
// whether the server's values arrived within that wait (ns_config_success, else ns_config_failed),
// initialises the ad facade and loads the main menu behind a progress bar that climbs one percent per
// frame.
class SplashScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Image> processBar;
    unsigned int _nowprocess = 0;
    // How many half-second waits the last start-up took (for tests and the log).
    int waits = 0;

    static constexpr const char* kMainMenu = "Start";

    void OnStart() override;
    void OnFrame() override;

    Zarno::Routine StartUp();
};

}  // namespace Fendrik
