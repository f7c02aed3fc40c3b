#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace Zarno {

class ComponentFactory;

// A UI element's rectangle, placed relative to its parent's rectangle, as in the common engines:
// the anchors (fractions of the parent, 0..1) give an anchor box; the element is that box grown by
// sizeDelta, with its pivot (a fraction of its own size) at the anchors' reference point (the box
// point at `pivot`) plus anchoredPosition. Equal anchors give a fixed-size element; anchors 0 and 1
// stretch it, and sizeDelta then reads as the difference to the parent's size. Units: canvas units
// (the reference resolution's pixels).
//
// The layout pass writes the object's local position as the pivot's position relative to the parent's
// pivot; code that moves the object's local position instead (x, y) moves anchoredPosition by the same
// amount on the next read or layout, so both views stay one state. The object's local scale scales the
// element and its subtree around the pivot when drawn and hit-tested, not in the layout.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    void OnCreate() override;

    // anchoredPosition after taking in any move of the object's local position since the last layout.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // The corners relative to the anchor box's corners: offsetMin from the box's lower-left corner to
    // the element's, offsetMax from the box's upper-right corner to the element's.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Sets the size along both axes keeping the anchors and the pivot's place (uses the last layout's
    // parent size for stretched anchors).
    void SetSize(Vec2 size);
    // Anchors, pivot and offsets in one call: fill the parent with margins of `inset` canvas units.
    void Stretch(float inset = 0.0f);

    // Results of the last layout pass.
    // The rectangle in canvas units, origin at the canvas's bottom-left, local scales not applied.
    const UiRect& canvasRect() const { return canvasRect_; }
    Vec2 size() const { return canvasRect_.size(); }
    // The rectangle on the screen in pixels, origin bottom-left, with the canvas scale and every local
    // scale and visual offset (a pressed button's sink) applied.
    const UiRect& screenRect() const { return screenRect_; }
    // Pixels per canvas unit inside this element (canvas scale times the local scales down to it).
    Vec2 pixelsPerUnit() const { return toScreenScale_; }
    // Maps a canvas-space point of this element's subtree to the screen and back.
    Vec2 ToScreen(Vec2 canvasPoint) const { return canvasPoint * toScreenScale_ + toScreenOffset_; }
    Vec2 FromScreen(Vec2 screenPoint) const { return (screenPoint - toScreenOffset_) / toScreenScale_; }
    // The parent's rectangle in canvas units at the last layout.
    const UiRect& parentRect() const { return parentRect_; }
    // Pixels per canvas unit of the parent's subtree (this element's own scale left out): what a
    // finger's movement in pixels is divided by to move anchoredPosition by the same amount.
    Vec2 parentPixelsPerUnit() const { return parentScale_; }
    // anchoredPosition as the last layout used it; screenRect() is where it put the element.
    Vec2 laidOutAnchoredPosition() const { return laidOutAnchored_; }
    // The screen rectangle the element will have at the next layout, given its current
    // anchoredPosition (for scroll views that move content between layouts).
    UiRect PredictedScreenRect();
    bool laidOut() const { return laidOut_; }

    // Computes the rectangle inside `parent` (canvas units) and the screen mapping, given the parent's
    // mapping (screen = point * scale + offset) and a visual offset in canvas units. Writes the
    // object's local position. Called by the layout pass.
    void Compute(const UiRect& parent, Vec2 parentPivot, Vec2 parentScale, Vec2 parentOffset,
                 Vec2 visualOffset);
    // Lays out the root of a world canvas: its rectangle is the whole canvas plane, mapped one to one
    // (the plane's "screen" is in canvas units, and the object's own placement, rotation and scale put
    // the plane in the world instead). Leaves the object's local position alone. Called by the layout
    // pass.
    void PlaceAsWorldCanvas(const UiRect& plane);
    // Lays out the whole canvas this element belongs to, now (after a text or size change that other
    // code reads in the same frame). Needs the UI system; without one it does nothing.
    void ForceRebuildLayout();
    // Computes again with the arguments of the last Compute (after a size change during the pass).
    void Recompute();

    static void Register(ComponentFactory& factory);

private:
    void SyncFromObject();

    UiRect canvasRect_;
    UiRect screenRect_;
    UiRect parentRect_;
    Vec2 toScreenScale_{1.0f};
    Vec2 toScreenOffset_{0.0f};
    Vec2 lastLocal_{0.0f};  // the local position (x, y) the last layout wrote
    Vec2 laidOutAnchored_{0.0f};
    Vec2 parentPivot_{0.0f};
    Vec2 parentScale_{1.0f};
    Vec2 parentOffset_{0.0f};
    Vec2 visualOffset_{0.0f};
    bool laidOut_ = false;
    bool worldRoot_ = false;  // last laid out as the root of a world canvas
};

}  // namespace Zarno
