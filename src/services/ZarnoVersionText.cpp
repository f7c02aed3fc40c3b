/*
 * Writes the application's version into the text label on the same object once, when the component
 * starts.
 */
#include "services/ZarnoVersionText.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/device/AppIdentity.h"
#include "platform/ui/Text.h"

namespace Fendrik {

void ZarnoVersionText::OnStart() {
    // An object without a Text component is left alone. Version 1.2 would read "Ver.1.2", with no
    // space.
    if (auto* label = object().GetComponent<Zarno::Text>()) {
        label->SetText("Ver." + std::string(Zarno::AppIdentity::Version()));
    }
}

void ZarnoVersionText::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoVersionText>("ZarnoVersionText");
}

}  // namespace Fendrik
