/*
 * Records where an object has been, as timestamped points that the render system later turns into
 * a ribbon. Enabling registers the component with the RenderSystem, if there is one, and disabling
 * removes it. Each late frame drops the expired points and then perhaps lays a new one, so points_
 * stays ordered from oldest to newest.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/ComponentFactory.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

// Old points are dropped first, otherwise the ribbon would stretch from where the object was
// disabled to where it is now.
void TrailRenderer::OnEnable() {
    points_.clear();
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void TrailRenderer::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = engine().time().GameTime();
    const double lifetime = std::max(0.0f, time);
    // Because points are in time order, the expired ones form a run at the front and the count can
    // stop at the first live one.
    std::size_t expired = 0;
    while (expired < points_.size() && now - points_[expired].time > lifetime) ++expired;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));

    const Vec3 here = object().position();
    // Distance is measured from the last laid point, not the last frame: at 0.04 m per frame and a
    // spacing of 0.1, a point is laid on the third frame. The 1e-4 floor stops a resting object
    // from adding points when the spacing is zero. An empty trail gets a point at once.
    if (points_.empty() ||
        glm::length(here - points_.back().position) >= std::max(minVertexDistance, 1e-4f)) {
        // Bounded so that a long trail on a fast object cannot grow without end.
        if (points_.size() >= 512) points_.erase(points_.begin());
        points_.push_back(Point{here, now});
    }
}

void TrailRenderer::Register(ComponentFactory& factory) {
    factory.Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Handler("Clear", &TrailRenderer::Clear);
}

}  // namespace Zarno
