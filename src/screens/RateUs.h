#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The rate-us popup: the player picks one to five stars and confirms. A rating at or above the remote
// minimum score opens the game's store page; any confirmed rating ends the offers for good, while
// closing the popup leaves them on (the main menu offers it every few starts, see MainScene).
class RateUs : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene: the five star buttons in order, each with a child "on" (the lit star); the
    // confirm button, hidden in the scene until a star is chosen; the texts.
    std::vector<Zarno::ObjectHandle> stars;
    Zarno::ObjectHandle rateButton;
    Zarno::ComponentRef<Zarno::Text> title;
    Zarno::ComponentRef<Zarno::Text> message;
    // The store page, followed by the application's identifier: phones open their store's own
    // address, the desktop (whose opener knows no store scheme) the same page on the web.
    std::string storePageAddress = "https://play.google.com/store/apps/details?id=";
    std::string phoneStorePageAddress = "market://details?id=";

    // Set before the popup's first frame, and while it runs.
    std::string rateURL;
    int rateNum = 0;
    bool rateClicked = false;

    // Whether the main menu's start number `appStart` (counted from 0, before this start is counted)
    // is one at which to offer the popup: not yet rated, and appStart + 1 a multiple of `every`. An
    // `every` of 0 or less offers it never.
    static bool ShouldOffer(int appStart, bool rated, int every);

    void OnStart() override;

    void OnStarClicked(int number);
    void OnRateusClicked();
    void HidePopup(Zarno::GameObject* popup);
};

}  // namespace Fendrik
