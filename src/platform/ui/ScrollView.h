#pragma once

#include "platform/core/References.h"
#include "platform/ui/DragListener.h"
#include "platform/ui/DragSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// A scrollable view: `content` (a child of the viewport, usually larger than it) moves under a finger
// inside `viewport` (the object's own rectangle when unset; give it a RectMask to clip). Drags along a
// disabled axis leave that axis alone. Movement types: unrestricted (content goes anywhere), elastic
// (pulls back to the edges after overshooting, rubber-banded while dragged) and clamped (never past
// an edge). After a release the content glides on with its release velocity, which decays by
// decelerationRate per second, when inertia is on. Drag begin, drag and end also go to the other
// DragListeners on the object (scroll snaps, pagers). Runs on unscaled time, so menus scroll while the
// game is paused. Velocities in canvas units per second.
class ScrollView : public UiBehaviour, public DragSource, public DragListener {
public:
    enum MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ComponentRef<RectTransform> content;
    ComponentRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    int movementType = Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vec2(0.0f); }
    bool dragging() const { return dragging_; }

    // 0 when the content's left (bottom) edge is at the viewport's, 1 when its right (top) edge is;
    // 0 when the content is no larger than the viewport. From the last layout.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return NormalizedPosition().x; }
    float verticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(Vec2(v, NormalizedPosition().y)); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(Vec2(NormalizedPosition().x, v)); }

    void OnLateFrame() override;

    bool AcceptsDrag(Vec2 movement) const override;
    bool CanDrag() const override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    static void Register(ComponentFactory& factory);

private:
    RectTransform* View();
    // How far (pixels) the content, moved by `shift` pixels from where it is now, lies past the
    // viewport's edges along the restricted axes; adding it brings it back inside.
    Vec2 BoundsOffset(Vec2 shift);
    void MoveContentTo(Vec2 anchored);
    static float RubberDelta(float overStretch, float viewSize);

    bool dragging_ = false;
    Vec2 pointerStart_{0.0f};
    Vec2 contentStart_{0.0f};
    Vec2 velocity_{0.0f};
    Vec2 previous_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace Zarno
