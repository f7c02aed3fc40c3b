#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On the success dialog: its star clips call OnStarLit as each earned star lands, and the star's chime
// plays, a step higher for every star (chimes[0] for the first). The chimes go through the game's sound
// manager, so the sound switch mutes them; a level played on its own (debug mode) stays silent, as its
// other outcome sounds do. A star without a chime of its own is logged and stays silent.
class StarChime : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    std::vector<Zarno::AssetRef> chimes;

    // `star` counts from 1.
    void OnStarLit(int star);
};

}  // namespace Fendrik
