#pragma once

#include <memory>
#include <string>

#include "platform/core/AsyncSceneLoad.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The shared base of every screen controller: the currency bar, hiding optional objects, the
// asynchronous scene switch behind a loading overlay, and closing popup windows.
class BaseScene : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Text> coinsText;
    Zarno::ComponentRef<Zarno::Text> gemsText;
    Zarno::ObjectHandle messagePopup;
    Zarno::ObjectHandle sceneLoading;
    std::shared_ptr<Zarno::AsyncSceneLoad> async;
    // Where a failed switch leads: the start screen.
    static constexpr const char* kHomeScene = "Start";

    // The screen's start-up step; derived screens run it first in their own.
    void OnStart() override;
    // Keeps the currency bar on the wallet's balances. Escape (the desktop's back key) closes the
    // screen's message popup, else asks the screen (OnEscape).
    void OnFrame() override;
    virtual void OnEscape() {}

    // Writes the balances (plain decimals) and lays their labels out again at once, so that a frame
    // around them follows the new width.
    void UpdateCurrency();
    static void HideObject(Zarno::GameObject* obj);
    // Shows the loading overlay and switches to `scene` (see DoLoadScene).
    void LoadScene(const std::string& scene);
    // A popup's close button: button sound, then the window is hidden.
    void OnCloseWindowClicked(Zarno::GameObject* window);

    // Loads `scene` held back; a load not ready yet gets at least half a second with the overlay up,
    // then the new scene takes over as soon as it is ready. A scene that cannot be opened hides the
    // overlay again and leads to the start screen.
    Zarno::Routine DoLoadScene(std::string scene);

private:
    int shownCoins_ = 0;
    int shownGems_ = 0;
};

}  // namespace Fendrik
