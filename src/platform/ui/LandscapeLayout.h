#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// A second placement of its element for screens wider than tall (a landscape phone or a desktop
// window): while the screen is wider than tall the rectangle takes the anchors, pivot, position and
// size given here; on a portrait or square screen it keeps the ones it was made with. The switch
// happens when the screen changes shape (a rotation, a resized window, full screen), so code that moves
// the element in between keeps its move. Canvas units, as RectTransform.
class LandscapeLayout : public UiBehaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    void PrepareLayout(RectTransform& self, const UiLayoutContext& context) override;

    static void Register(ComponentFactory& factory);

private:
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static Placement Read(const RectTransform& rect);
    static void Apply(const Placement& placement, RectTransform& rect);

    std::optional<Placement> upright_;  // the element's own placement, taken at the first layout
    std::optional<bool> wide_;          // the shape the element is placed for
};

}  // namespace Zarno
