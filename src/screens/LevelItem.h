#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Text.h"
#include "progress/LevelData.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// One level button of the level grid, made from the screen's template: the level number, its best
// stars, a crown for three, and the playable frame when the level can be played.
class LevelItem : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Text> lvText;    // the number on the locked look
    Zarno::ComponentRef<Zarno::Text> lvTextOn;  // the number on the playable frame
    Zarno::ObjectHandle OnFrame;
    Zarno::ObjectHandle star1;
    Zarno::ObjectHandle star2;
    Zarno::ObjectHandle star3;
    Zarno::ObjectHandle crown;
    int lvNo = 0;  // 0-based level index
    std::function<void()> OnLevelPlayListener;
    bool CanPlay = false;

    // Shows the level's number and its best stars (and the crown at three).
    void Setup(const LevelData& level);
    // Shows the playable frame exactly when the level can be played.
    void OnStart() override;
    // Selects the level and hands over to the listener; a level that cannot be played ignores the tap
    // without a sound.
    void OnItemClicked();
};

}  // namespace Fendrik
