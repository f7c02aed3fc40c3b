#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The one message popup of a screen, at "popups/popup-message" under the screen's first canvas.
class MessagePopupDialog : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    using Callback = std::function<void()>;

    Zarno::ComponentRef<Zarno::Text> titleText;
    Zarno::ComponentRef<Zarno::Text> contentText;
    Callback OnCloseClickedListener;

    static constexpr const char* kPath = "popups/popup-message";

    // Shows a message on the screen's popup, replacing its texts and close listener; dropped silently
    // in a scene without the popup.
    static void Show(Zarno::Engine& engine, const std::string& title, const std::string& content,
                     Callback action = {});
    void Show(const std::string& title, const std::string& content);
    // The close button: button sound, the popup hides, then the listener runs.
    void OnCloseClicked();
};

}  // namespace Fendrik
