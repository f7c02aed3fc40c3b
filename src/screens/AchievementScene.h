#pragma once

#include "platform/core/References.h"
#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The achievement screen ("achievement"): one row per achievement, top to bottom the reached and
// unclaimed ones, then the unreached, then the claimed, then an empty filler row that keeps the last
// row clear of the screen's bottom edge. Every opening counts one toward the Level achievements.
class AchievementScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::TemplateRef itemTemplate;
    Zarno::TemplateRef nullTemplate;
    Zarno::ObjectHandle listContainer;
    Zarno::ObjectHandle nullGO;  // the filler row made at start-up

    void OnStart() override;
    // The rows' claim callback: the currency bar follows the wallet, the filler goes back to the end.
    void OnItemClaimed();
    void OnBackClicked();
    void OnEscape() override { OnBackClicked(); }

private:
    void BuildRows();
};

}  // namespace Fendrik
