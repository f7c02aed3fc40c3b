#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

struct ThemeData;

// One theme card of the level select's strip. A tap opens the theme's level list, unlocks a locked
// theme once the player's stars reach its requirement (the next tap opens it), or explains that stars
// are missing; a coming-soon theme only answers with the warning sound.
class ThemeItem : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Image> icon;
    Zarno::ComponentRef<Zarno::Text> titleText;
    Zarno::ComponentRef<Zarno::Text> starsText;
    Zarno::ComponentRef<Zarno::Text> starsText2;
    Zarno::ObjectHandle lockedIcon;  // shown while the theme is locked (never on a coming-soon card)
    Zarno::ObjectHandle lockedOn;    // carries the unlock animation: its ClipPlayer's default clip
    Zarno::ObjectHandle lockedOff;   // shown while the player has fewer stars than the theme needs
    Zarno::ObjectHandle comingSoon;
    int themeIndex = 0;  // the card's theme in the catalogue

    // The card's title is the table's text for this key + the theme's word, else its display name.
    static constexpr const char* kTitleKeyPrefix = "theme_";

    void OnCreate() override;
    void OnClicked();
    // Stores the unlock when the player's stars reach the theme's requirement, with the unlock sound,
    // the animation and the analytics event; false (and nothing done) when stars are missing.
    bool UnLock();

private:
    ThemeData* Theme() const;
};

}  // namespace Fendrik
