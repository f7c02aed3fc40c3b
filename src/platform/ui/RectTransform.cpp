/*
 * Converts anchors, pivot and offsets into a canvas rectangle and a screen mapping. The layout
 * pass calls Compute with the parent's results, or PlaceAsWorldCanvas for a world root; both store
 * their inputs so that Recompute can repeat them. lastLocal_ ties anchoredPosition to the object's
 * local position: any difference between the two positions is taken as a move made by other code.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {

// The starting position becomes the baseline, so it is not mistaken for a move.
void RectTransform::OnCreate() {
    const Vec3 p = object().localPosition();
    lastLocal_ = Vec2(p.x, p.y);
}

void RectTransform::SyncFromObject() {
    const Vec3 p = object().localPosition();
    const Vec2 local(p.x, p.y);
    if (local != lastLocal_) {
        // If the layout wrote x = 10 and the object now stands at 25, anchoredPosition.x grows by
        // 15; updating lastLocal_ makes the move count once.
        anchoredPosition += local - lastLocal_;
        lastLocal_ = local;
    }
}

Vec2 RectTransform::AnchoredPosition() {
    SyncFromObject();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Absorbs a pending move first; otherwise the next layout would add it on top of the new
    // position.
    SyncFromObject();
    anchoredPosition = position;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    sizeDelta -= change;
    // Keeps the opposite corner still: with pivot 0.5, a change of 10 takes 10 off the size and
    // shifts the position by 5, so OffsetMax is unchanged.
    anchoredPosition += change * (Vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 anchorSpan = (anchorMax - anchorMin) * parentRect_.size();
    // With anchors 0 and 1 in a parent 800 wide, a width of 300 gives a sizeDelta of -500.
    sizeDelta = size - anchorSpan;
}

void RectTransform::Stretch(float inset) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    pivot = Vec2(0.5f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(-2.0f * inset);
}

void RectTransform::Compute(const UiRect& parent, Vec2 parentPivot, Vec2 parentScale, Vec2 parentOffset,
                            Vec2 visualOffset) {
    SyncFromObject();
    worldRoot_ = false;
    parentRect_ = parent;
    parentPivot_ = parentPivot;
    parentScale_ = parentScale;
    parentOffset_ = parentOffset;
    visualOffset_ = visualOffset;
    laidOutAnchored_ = anchoredPosition;
    const Vec2 boxMin = parent.min + anchorMin * parent.size();
    const Vec2 boxMax = parent.min + anchorMax * parent.size();
    const Vec2 size = (boxMax - boxMin) + sizeDelta;
    // Example on one axis: parent 0 to 400, anchors and pivot 0.5, anchoredPosition 30, sizeDelta
    // 100. The reference is 200, the pivot lands at 230 and the rectangle runs from 180 to 280.
    const Vec2 reference = boxMin + (boxMax - boxMin) * pivot;
    const Vec2 pivotPos = reference + anchoredPosition;
    canvasRect_.min = pivotPos - size * pivot;
    canvasRect_.max = canvasRect_.min + size;

    const Vec2 local = pivotPos - parentPivot;
    const Vec3 old = object().localPosition();
    if (old.x != local.x || old.y != local.y) object().SetLocalPosition(Vec3(local.x, local.y, old.z));
    // Must follow the write above, or the next sync would take the layout's own placement for a
    // move.
    lastLocal_ = local;

    // screen = parentScale * q + parentOffset, where q is the point after this element's own scale
    // about its pivot and the visual offset: q = pivot + s * (p - pivot) + visualOffset.
    const Vec3 s3 = object().localScale();
    const Vec2 s(s3.x, s3.y);
    toScreenScale_ = parentScale * s;
    toScreenOffset_ = parentScale * (pivotPos - s * pivotPos + visualOffset) + parentOffset;
    const Vec2 a = ToScreen(canvasRect_.min);
    const Vec2 b = ToScreen(canvasRect_.max);
    // A negative local scale swaps the mapped corners, so they are sorted again.
    screenRect_ = UiRect{glm::min(a, b), glm::max(a, b)};
    laidOut_ = true;
}

void RectTransform::PlaceAsWorldCanvas(const UiRect& plane) {
    SyncFromObject();
    parentRect_ = plane;
    parentPivot_ = plane.min;
    parentScale_ = Vec2(1.0f);
    parentOffset_ = Vec2(0.0f);
    visualOffset_ = Vec2(0.0f);
    laidOutAnchored_ = anchoredPosition;
    canvasRect_ = plane;
    screenRect_ = plane;
    toScreenScale_ = Vec2(1.0f);
    toScreenOffset_ = Vec2(0.0f);
    laidOut_ = true;
    worldRoot_ = true;
}

void RectTransform::Recompute() {
    if (worldRoot_) {
        PlaceAsWorldCanvas(parentRect_);
        return;
    }
    Compute(parentRect_, parentPivot_, parentScale_, parentOffset_, visualOffset_);
}

UiRect RectTransform::PredictedScreenRect() {
    // The parent's scale applies because anchoredPosition lives in the parent's space: 10 units at
    // 2 pixels per unit shift the rectangle by 20. Other changed fields are not reflected.
    const Vec2 shift = (AnchoredPosition() - laidOutAnchored_) * parentScale_;
    return UiRect{screenRect_.min + shift, screenRect_.max + shift};
}

void RectTransform::ForceRebuildLayout() {
    if (UiSystem* ui = engine().GetSystem<UiSystem>()) ui->RebuildLayout();
}

void RectTransform::Register(ComponentFactory& factory) {
    factory.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Zarno
