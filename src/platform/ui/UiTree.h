#pragma once

#include <vector>

#include "platform/ui/UiDrawItem.h"
#include "platform/ui/UiLayoutContext.h"

namespace Zarno {

class Canvas;
class GameObject;

// The layout pass and its product: every canvas's rectangles computed top-down, and the drawable
// elements in drawing order for hit testing and drawing. Objects without a RectTransform inside a
// canvas pass their parent's rectangle on to their children; inactive objects and their subtrees are
// skipped.
class UiTree {
public:
    // Lays out the canvases (already in drawing order). Screen size and safe area in pixels.
    void Layout(const std::vector<Canvas*>& canvases, const UiLayoutContext& screen);
    // Lays out one canvas only, leaving the element list as it is (for immediate rebuilds).
    void LayoutCanvas(Canvas& canvas, const UiLayoutContext& screen);

    // Forgets the element list (its pointers go stale once objects are destroyed).
    void Clear() { items_.clear(); }
    const std::vector<UiDrawItem>& items() const { return items_; }
    // The object of the topmost raycast-target element at a screen point, or nullptr.
    GameObject* HitTest(Vec2 screen) const;

private:
    struct Frame {
        UiRect rect;
        Vec2 pivot{0.0f};
        Vec2 scale{1.0f};
        Vec2 offset{0.0f};
        UiRect clip;
        bool clipped = false;
        UiVisual visual;
    };
    void Run(Canvas& canvas, const UiLayoutContext& screen, bool collect);
    void Visit(GameObject& object, const Frame& parent, const UiLayoutContext& context, bool collect);

    std::vector<UiDrawItem> items_;
};

}  // namespace Zarno
