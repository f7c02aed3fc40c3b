#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/AchievementData.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// One row of the achievement screen: title, description, bonus, a progress bar, and the claim button
// (reached), a greyed button (not yet) or the claimed mark. Unclaimed rows shimmer (gradientEffect);
// a claimed one is still.
class AchievementItem : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    using Callback = std::function<void()>;

    Zarno::ComponentRef<Zarno::Text> displayNameText;
    Zarno::ComponentRef<Zarno::Text> descriptionText;
    Zarno::ComponentRef<Zarno::Text> bonusText;
    Zarno::ObjectHandle onButton;
    Zarno::ObjectHandle offButton;
    Zarno::ObjectHandle claimedButton;
    Zarno::ObjectHandle gemIcon;
    Zarno::ObjectHandle coinIcon;
    Zarno::ComponentRef<Zarno::Image> slider;
    Zarno::ObjectHandle gradientEffect;
    AchievementData data;
    Callback OnClaumedListener;

    void Setup(const AchievementData& item) { data = item; }
    void OnStart() override;
    void Refresh();
    // The claim button: pays the bonus once and moves the row to the end of the list.
    void OnClaimClicked();

    // The progress bar's fill for a counter and a target: full once reached.
    static float Progress(int counter, int target);
    // The language table whose catalogue texts the rows show ("chinese", "chineseTw"), or empty.
    std::string LanguageTable() const;
};

}  // namespace Fendrik
