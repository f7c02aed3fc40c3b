/*
 * Enters the canvas with the UI system while it is enabled, and derives a world canvas's plane
 * size and placement from its fields, replacing values that would spoil the matrix.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {
namespace {

float NonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

void Canvas::OnEnable() {
    if (UiSystem* ui = engine().GetSystem<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = engine().GetSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

Vec2 Canvas::WorldPlaneSize() const {
    return Vec2(NonNegative(worldSize.x), NonNegative(worldSize.y));
}

Mat4 Canvas::PlaneToWorld() const {
    // The clamp keeps the division below away from zero, and a non-finite value falls back to 100.
    const float upm = std::isfinite(unitsPerMetre) ? std::clamp(unitsPerMetre, 1e-6f, 1e6f) : 100.0f;
    const RectTransform* rt = object().GetComponent<RectTransform>();
    const Vec2 pivot = rt != nullptr ? rt->pivot : Vec2(0.5f);
    const Vec2 origin = WorldPlaneSize() * pivot;
    Mat4 m = object().LocalToWorld();
    m = glm::scale(m, Vec3(1.0f / upm, 1.0f / upm, 1.0f));
    // The last factor applies to a point first: shift by the pivot, scale to metres, then place.
    // For 200 x 40 units, a centred pivot and 100 units per metre, corner (0, 0) becomes (-100,
    // -20), then (-1, -0.2) in the object's space.
    return glm::translate(m, Vec3(-origin.x, -origin.y, 0.0f));
}

void Canvas::Register(ComponentFactory& factory) {
    factory.Register<Canvas>("Canvas")
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("worldSpace", &Canvas::worldSpace)
        .Field("worldSize", &Canvas::worldSize)
        .Field("unitsPerMetre", &Canvas::unitsPerMetre);
}

}  // namespace Zarno
