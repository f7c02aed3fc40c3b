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
// skipped. Screen canvases give the element list that is hit-tested and drawn over the world; world
// canvases (Canvas::worldSpace) are laid out on their own planes, and their elements are kept apart,
// one range per canvas, never hit-tested.
class UiTree {
public:
    // The elements of one laid-out world canvas: worldItems()[first, first + count).
    struct WorldCanvasItems {
        Canvas* canvas = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // Lays out the canvases (already in drawing order). Screen size and safe area in pixels.
    void Layout(const std::vector<Canvas*>& canvases, const UiLayoutContext& screen);
    // Lays out one canvas only, leaving the element lists as they are (for immediate rebuilds).
    void LayoutCanvas(Canvas& canvas, const UiLayoutContext& screen);

    // Forgets the element lists (their pointers go stale once objects are destroyed).
    void Clear() {
        items_.clear();
        worldItems_.clear();
        worldCanvases_.clear();
    }
    const std::vector<UiDrawItem>& items() const { return items_; }
    const std::vector<UiDrawItem>& worldItems() const { return worldItems_; }
    const std::vector<WorldCanvasItems>& worldCanvases() const { return worldCanvases_; }
    // The object of the topmost raycast-target element of a screen canvas at a screen point, or nullptr.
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
    void RunWorld(Canvas& canvas, bool collect);
    // Lays out `object` and its subtree inside `parent`; collects the drawable elements into `out` when
    // given. The root of a world canvas is placed on its plane instead of inside a parent.
    void Visit(GameObject& object, const Frame& parent, const UiLayoutContext& context,
               std::vector<UiDrawItem>* out, bool worldRoot = false);

    std::vector<UiDrawItem> items_;
    std::vector<UiDrawItem> worldItems_;
    std::vector<WorldCanvasItems> worldCanvases_;
};

}  // namespace Zarno
