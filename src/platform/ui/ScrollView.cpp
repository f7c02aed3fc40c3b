/*
 * Moves a content rectangle under a viewport: directly while a finger drags, by spring or glide in
 * the late frame step otherwise. BoundsOffset is the shared measure of how far the content is out
 * of place, and both paths use it to pull back. It works in screen pixels while positions and
 * velocities are in canvas units, so values crossing over are scaled by the parent's pixels per
 * unit. OnBeginDrag stores the start points OnDrag measures from, and OnLateFrame turns movement
 * between frames into the velocity that remains after OnEndDrag.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Zarno {
namespace {

// Critically damped spring towards target, as the common engines' SmoothDamp.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), so the step stays stable for long frames. With smoothTime 0.1 and dt
    // 0.016, omega is 20, x is 0.32 and decay about 0.726.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A step that passes the target is pinned to it, which leaves the speed at zero. dt must be
    // above zero here; OnLateFrame checks that before calling.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = (result - target) / dt;
    }
    return result;
}

}  // namespace

// Null when no viewport is set and the object has no RectTransform, so callers check the result.
RectTransform* ScrollView::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return object().GetComponent<RectTransform>();
}

Vec2 ScrollView::BoundsOffset(Vec2 shift) {
    Vec2 offset(0.0f);
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (c == nullptr || v == nullptr || movementType == Unrestricted) return offset;
    const UiRect view = v->screenRect();
    UiRect box = c->PredictedScreenRect();
    // Shifting the box first lets callers test a position before writing it to the content.
    box.min += shift;
    box.max += shift;
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        float lo = box.min[i];
        float hi = box.max[i];
        const float viewSize = view.max[i] - view.min[i];
        if (hi - lo < viewSize) {
            // Content smaller than the view sits where its pivot puts it.
            const float diff = viewSize - (hi - lo);
            // Widens the box to the view's size, sharing the spare room by pivot. With a view of
            // 0..100, content at 10..50 and pivot 0.5, the box becomes -20..80 and the offset 20,
            // which centres the content at 30..70.
            lo -= diff * c->pivot[i];
            hi += diff * (1.0f - c->pivot[i]);
        }
        const float minOffset = view.min[i] - lo;
        const float maxOffset = view.max[i] - hi;
        // A negative minOffset means a gap at the low edge, a positive maxOffset one at the high
        // edge. The 0.001 tolerance keeps rounding errors from starting the spring.
        if (minOffset < -0.001f) {
            offset[i] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[i] = maxOffset;
        }
    }
    return offset;
}

float ScrollView::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows ever more slowly and stays below viewSize. An overshoot of 100 in a view of 500 gives
    // about 49.5.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

void ScrollView::MoveContentTo(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vec2 current = c->AnchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored != current) c->SetAnchoredPosition(anchored);
}

void ScrollView::OnLateFrame() {
    RectTransform* c = content.Get();
    // Without a layout there is no usable scale or rectangle to work from.
    if (c == nullptr || !c->laidOut()) return;
    const float dt = engine().time().UnscaledDeltaTime();
    const Vec2 ppu = c->parentPixelsPerUnit();
    Vec2 position = c->AnchoredPosition();
    const Vec2 offsetPx = BoundsOffset(Vec2(0.0f));
    const Vec2 offset = offsetPx / ppu;
    if (!dragging_ && dt > 0.0f && (offset != Vec2(0.0f) || velocity_ != Vec2(0.0f))) {
        for (int i = 0; i < 2; ++i) {
            if (movementType == Elastic && offset[i] != 0.0f) {
                float speed = velocity_[i];
                // The spring takes over the glide's velocity, so content that runs past an edge
                // slows and returns without a jump in speed.
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[i] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0.0f;
            }
        }
        // Checks the new position before it is written, so the content is not placed beyond an
        // edge, and stops the axis that hit one.
        if (movementType == Clamped) {
            const Vec2 shift = (position - c->AnchoredPosition()) * ppu;
            const Vec2 back = BoundsOffset(shift);
            position += back / ppu;
            for (int i = 0; i < 2; ++i) {
                if (back[i] != 0.0f) velocity_[i] = 0.0f;
            }
        }
        MoveContentTo(position);
        // Read back because MoveContentTo may have kept a disabled axis where it was; previous_
        // must hold the real position.
        position = c->AnchoredPosition();
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        const Vec2 fresh = (position - previous_) / dt;
        // Blends towards the latest speed, by 16% at dt 0.016, so one uneven frame does not decide
        // the glide, and a finger that rests before lifting lets the speed die away.
        velocity_ = velocity_ + (fresh - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    previous_ = position;
    hasPrevious_ = true;
}

bool ScrollView::CanDrag() const {
    return IsActiveAndEnabled() && content.Get() != nullptr && (horizontal || vertical);
}

bool ScrollView::AcceptsDrag(Vec2 m) const {
    if (!CanDrag()) return false;
    const float ax = std::fabs(m.x);
    const float ay = std::fabs(m.y);
    // The movement must run mainly along an enabled axis: a vertical-only view turns down (10, 4)
    // but takes (4, 10). A tie suits either axis.
    return (horizontal && ax >= ay) || (vertical && ay >= ax);
}

void ScrollView::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    dragging_ = true;
    // Touching the content stops a glide in progress.
    velocity_ = Vec2(0.0f);
    pointerStart_ = e.pressPosition;  // the content follows the finger from where it went down
    contentStart_ = c->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (c == nullptr || v == nullptr || !dragging_) return;
    const Vec2 ppu = c->parentPixelsPerUnit();
    // Measured from the drag's start and not from the last event, so corrections made at the edges
    // do not add up.
    Vec2 target = contentStart_ + (e.position - pointerStart_) / ppu;
    const Vec2 current = c->AnchoredPosition();
    if (!horizontal) target.x = current.x;
    if (!vertical) target.y = current.y;
    const Vec2 offsetPx = BoundsOffset((target - current) * ppu);
    if (movementType == Clamped) {
        target += offsetPx / ppu;
    } else if (movementType == Elastic) {
        const Vec2 viewSize = v->screenRect().size();
        for (int i = 0; i < 2; ++i) {
            if (offsetPx[i] != 0.0f) {
                // First brings the target back to the edge, then lets it out again by the
                // rubber-banded amount: 100 pixels past the edge of a 500 pixel view shows as
                // about 49.5.
                target[i] += offsetPx[i] / ppu[i];
                target[i] -= RubberDelta(offsetPx[i], viewSize[i]) / ppu[i];
            }
        }
    }
    MoveContentTo(target);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    // velocity_ is left as it is, since OnLateFrame glides on from it.
    dragging_ = false;
}

Vec2 ScrollView::NormalizedPosition() {
    Vec2 out(0.0f);
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (c == nullptr || v == nullptr) return out;
    const UiRect box = c->PredictedScreenRect();
    const UiRect view = v->screenRect();
    for (int i = 0; i < 2; ++i) {
        const float range = (box.max[i] - box.min[i]) - (view.max[i] - view.min[i]);
        // With content at -100..400 and a view of 0..200, the range is 300 and the result 100 /
        // 300, about 0.33.
        if (range > 0.001f) out[i] = (view.min[i] - box.min[i]) / range;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (c == nullptr || v == nullptr) return;
    const UiRect box = c->PredictedScreenRect();
    const UiRect view = v->screenRect();
    Vec2 anchored = c->AnchoredPosition();
    const Vec2 ppu = c->parentPixelsPerUnit();
    for (int i = 0; i < 2; ++i) {
        const float range = (box.max[i] - box.min[i]) - (view.max[i] - view.min[i]);
        if (range <= 0.001f) continue;
        // Inverse of NormalizedPosition. For content at -100..400 in a view of 0..200, 0.5 wants
        // the low edge at -150, a move of -50 pixels.
        const float wantedMin = view.min[i] - position[i] * range;
        anchored[i] += (wantedMin - box.min[i]) / ppu[i];
    }
    c->SetAnchoredPosition(anchored);
    // An old glide would otherwise carry the content away from the position just set.
    velocity_ = Vec2(0.0f);
}

void ScrollView::Register(ComponentFactory& factory) {
    factory.Register<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Handler("StopMovement", &ScrollView::StopMovement);
}

}  // namespace Zarno
