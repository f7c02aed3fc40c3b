#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On a text label: replaces the label's text with the language table's text for `key` before the
// label's first frame. A key the table lacks (or no manager) leaves the text the scene laid out.
class LocalizationText : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    std::string key = " ";

    void OnStart() override { UpdateText(); }
    void UpdateText();
};

}  // namespace Fendrik
