/*
 * Turns the enabled scene components into one flat draw list per frame and passes it to the
 * backend. BuildDrawList copies sky, fog, camera and light values, then gathers an Item with a
 * sort key and depth for each mesh object and particle, sorts the Items, and emits instances in
 * that order as batches; AddTrails appends ribbon triangles last. Items point by index into
 * scratch_, so the two vectors are filled and cleared together. Render wraps this with timing,
 * layers, frame capture, the overlay and the final present, in that order.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"

namespace Zarno {
namespace {

// Light from the upper left when a scene has no Light: it travels right, down and a little forward.
const Vec3 kDefaultLightDirection = glm::normalize(Vec3(0.45f, -1.0f, 0.35f));

// Widens a colour to the vector form that instance data and trail vertices hold, keeping the r, g,
// b, a order.
Vec4 ToVec4(const Color& c) {
    return Vec4(c.r, c.g, c.b, c.a);
}

// Packs mesh, texture and flags so that equal keys mean one batch: mesh from bit 32 up, texture +
// 1 in bits 8 to 31, flags in the low 8. Adding 1 lets texture -1 (none) become 0. Mesh 2, texture
// 4, flags 3 gives 2 << 32 | 5 << 8 | 3. BuildDrawList unpacks the same layout, so both must
// change together, and texture must lie between -1 and 0xFFFFFE.
std::uint64_t KeyOf(int mesh, int texture, std::uint8_t flags) {
    return (static_cast<std::uint64_t>(mesh) << 32) | (static_cast<std::uint64_t>(texture + 1) << 8) | flags;
}

// The orthographic view of the directional light that covers `distance` metres in front of the camera.
Mat4 LightViewProjection(const Vec3& direction, const Vec3& cameraPosition, const Vec3& cameraForward,
                         float distance) {
    // Half the covered distance, with at least one metre covered so the box cannot collapse. A
    // distance of 45 gives a radius of 22.5 and a box 45 m across.
    const float radius = std::max(distance, 1.0f) * 0.5f;
    // Camera pitch is dropped so that looking up or down does not move the box off the ground
    // ahead. A camera looking straight down leaves a zero vector, which cannot be normalized,
    // hence the fallback.
    Vec3 flatForward(cameraForward.x, 0.0f, cameraForward.z);
    flatForward = glm::length(flatForward) > 1e-4f ? glm::normalize(flatForward) : Axis::Forward;
    // Places the centre ahead of the camera, 18 m for a radius of 22.5, so that less of the box is
    // spent on what lies behind it.
    const Vec3 centre = cameraPosition + flatForward * radius * 0.8f;
    // A view cannot be built when up is parallel to the view direction, so a nearly vertical light
    // takes the forward axis instead.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Axis::Forward : Axis::Up;
    // The eye sits three radii back against the light and the depth range is six radii, which puts
    // the centre halfway: 67.5 of 135 m for a radius of 22.5. Casters well outside the box towards
    // the light therefore still fall within the depth range.
    const Mat4 view = glm::lookAtLH(centre - direction * radius * 3.0f, centre, up);
    return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 6.0f) * view;
}

}  // namespace

RenderSystem::RenderSystem(std::shared_ptr<RenderAssets> assets) : assets_(std::move(assets)) {}

RenderSystem::~RenderSystem() = default;

// Cameras are tried in the order they were added, so with several main cameras the earliest added
// wins.
Camera* RenderSystem::MainCamera() const {
    for (Camera* c : cameras_) {
        if (c->IsMain()) return c;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

// Only queues the request. Every request waiting when a frame is drawn is served from the same
// read-back, and without a backend the queue simply waits.
void RenderSystem::RequestScreenshot(std::string path, std::function<void(bool, const std::string&)> done) {
    shots_.push_back(Shot{std::move(path), std::move(done)});
}

void RenderSystem::Render(Engine& engine) {
    if (backend_ == nullptr) return;
    int width = 0, height = 0;
    backend_->ViewportSize(width, height);
    // buildMs covers the CPU list only; drawMs starts where it ends and takes in the backend's
    // draw and all the layers.
    const auto t0 = std::chrono::steady_clock::now();
    BuildDrawList(engine, width, height, list_);
    const auto t1 = std::chrono::steady_clock::now();
    stats_.buildMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    backend_->Draw(list_, *assets_, stats_);
    for (auto& layer : layers_) layer(engine);
    stats_.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();

    // Pixels are read back before Present, because the back buffer's contents are no longer
    // defined after a swap. The read is skipped when nobody asked for it, as it makes the CPU wait
    // for the GPU.
    if (!shots_.empty() || captureRequested_) {
        PixelImage frame;
        const bool read = backend_->ReadPixels(frame);
        if (captureRequested_) {
            // A failed read stores an empty image, so LastCapture does not go on showing an
            // earlier frame.
            capture_ = read ? frame : PixelImage();
            captureRequested_ = false;
        }
        // A failed read still reaches each callback, with ok false and the reason, so no requester
        // is left waiting.
        for (Shot& shot : shots_) {
            std::string error = read ? "" : "the frame could not be read back";
            const bool ok = read && frame.WritePng(shot.path, error);
            if (!ok) Log::Error("screenshot ", shot.path, ": ", error);
            if (shot.done) shot.done(ok, error);
        }
        shots_.clear();
    }
    if (overlay_ != nullptr) overlay_->Draw(engine, stats_);
    backend_->Present();
}

// Fills `out` from scratch, but uses items_ and scratch_ as working memory and updates the mesh
// and texture ids cached in the components, so it is not a pure query.
void RenderSystem::BuildDrawList(Engine& engine, int width, int height, DrawList& out) {
    out.Clear();
    out.viewportWidth = width;
    out.viewportHeight = height;
    RenderSettings* settings = Settings();
    Camera* camera = MainCamera();
    out.clearColor = camera != nullptr ? camera->backgroundColor : Color{0.55f, 0.78f, 0.95f, 1.0f};
    out.sky = settings != nullptr && (camera == nullptr || camera->useSky);
    if (settings != nullptr) {
        out.skyTop = settings->skyTop;
        out.skyBottom = settings->skyBottom;
        const FogMode mode = settings->Mode();
        out.fogMode = mode == FogMode::None ? 0 : mode == FogMode::Linear ? 1 : 2;
        out.fogColor = settings->fogColor;
        out.fogStart = settings->fogStart;
        // Keeps the linear fog range from being zero or reversed: start 25 with end 10 becomes 25
        // to 25.001.
        out.fogEnd = std::max(settings->fogEnd, settings->fogStart + 1e-3f);
        out.fogDensity = std::max(settings->fogDensity, 0.0f);
    } else {
        out.fogMode = 0;
    }
    // Without a camera, or with an empty viewport, the list keeps its clear colour, sky and fog
    // but gets no instances. The height check also guards the aspect ratio division below.
    if (camera == nullptr || width <= 0 || height <= 0) return;

    out.hasCamera = true;
    out.view = camera->ViewMatrix();
    out.projection = camera->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    out.viewProjection = out.projection * out.view;
    out.cameraPosition = camera->object().position();
    const Vec3 cameraForward = camera->object().forward();

    Light* light = MainLight();
    out.lightDirection = light != nullptr ? light->Direction() : kDefaultLightDirection;
    out.lightColor = light != nullptr ? light->color : Color{1.0f, 0.97f, 0.92f, 1.0f};
    // Intensity scales only red, green and blue; alpha stays as the light has it.
    if (light != nullptr) {
        out.lightColor.r *= light->intensity;
        out.lightColor.g *= light->intensity;
        out.lightColor.b *= light->intensity;
    } else {
        out.lightColor = Color{0.75f, 0.73f, 0.69f, 1.0f};
    }
    out.ambientColor = light != nullptr ? light->ambientColor : Color{0.52f, 0.54f, 0.6f, 1.0f};
    // A scene without a Light still gets shadows, cast along the default direction.
    out.shadows = light == nullptr || light->shadows;
    out.shadowStrength = light != nullptr ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.55f;
    out.shadowSoftness = light != nullptr ? std::clamp(light->shadowSoftness, 0.0f, 8.0f) : 1.5f;
    out.lightViewProjection = LightViewProjection(out.lightDirection, out.cameraPosition, cameraForward,
                                                  light != nullptr ? light->shadowDistance : 45.0f);

    items_.clear();
    scratch_.clear();
    for (MeshRenderer* r : renderers_) {
        // Asset ids are cached in the component, so the lookup by name runs only when the name
        // changes or the id is still negative. The file flag is compared too, since a file and a
        // primitive could carry the same name.
        MeshRenderer::Resolved& res = r->resolved();
        const bool isFile = !r->meshAsset.IsEmpty();
        const std::string& wanted = isFile ? r->meshAsset.path : r->mesh;
        if (res.mesh < 0 || res.meshIsFile != isFile || res.meshKey != wanted) {
            res.mesh = isFile ? assets_->MeshFileId(wanted) : assets_->PrimitiveId(wanted);
            res.meshKey = wanted;
            res.meshIsFile = isFile;
        }
        // The second test retries a texture that has a path but no id yet; an object with no path
        // is not looked up again each frame.
        if (res.texturePath != r->texture.path || (res.texture < 0 && !r->texture.path.empty())) {
            res.texture = assets_->TextureId(r->texture.path);
            res.texturePath = r->texture.path;
        }
        const bool transparent = r->transparent;
        std::uint8_t flags = 0;
        if (r->lit) flags |= kDrawLit;
        if (transparent) flags |= kDrawTransparent;
        // Transparent objects cast no shadow, whatever their own setting says.
        if (r->castShadows && !transparent) flags |= kDrawCastShadows;
        if (r->receiveShadows) flags |= kDrawReceiveShadows;
        InstanceData d;
        d.model = r->object().LocalToWorld();
        d.color = ToVec4(r->color);
        d.secondaryColor = ToVec4(r->secondaryColor);
        // The fourth column of the model matrix is its translation. Depth is measured along the
        // camera's forward axis, not as straight distance, and is negative behind the camera.
        const Vec3 position(d.model[3]);
        const float depth = glm::dot(position - out.cameraPosition, cameraForward);
        items_.push_back(Item{KeyOf(res.mesh, res.texture, flags), depth,
                              static_cast<std::uint32_t>(scratch_.size()), transparent});
        scratch_.push_back(d);
    }
    for (ParticleSystem* ps : particles_) {
        if (ps->Particles().empty()) continue;
        if (ps->resolvedMeshId < 0 || ps->resolvedMesh != ps->mesh) {
            ps->resolvedMeshId = assets_->PrimitiveId(ps->mesh);
            ps->resolvedMesh = ps->mesh;
        }
        const std::uint8_t flags = static_cast<std::uint8_t>(kDrawTransparent | (ps->lit ? kDrawLit : 0));
        // Particles have no texture, so the whole system shares one key and its neighbours in
        // depth order can be drawn together.
        const std::uint64_t key = KeyOf(ps->resolvedMeshId, -1, flags);
        for (const ParticleSystem::Particle& p : ps->Particles()) {
            InstanceData d;
            const float size = std::max(ps->SizeOf(p), 0.0f);
            // Mat4(size) puts size on the whole diagonal, including the last element; the next
            // assignment sets the position and restores that element to 1.
            d.model = Mat4(size);
            d.model[3] = Vec4(p.position, 1.0f);
            d.color = ToVec4(ps->ColorOf(p));
            d.secondaryColor = d.color;
            const float depth = glm::dot(p.position - out.cameraPosition, cameraForward);
            items_.push_back(Item{key, depth, static_cast<std::uint32_t>(scratch_.size()), true});
            scratch_.push_back(d);
        }
    }

    // Opaque first, grouped by key; then transparent far to near, so blending composes correctly.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (!a.transparent) return a.key < b.key;
        if (a.depth != b.depth) return a.depth > b.depth;
        // At equal depth the key decides, so coplanar items of one kind end up side by side and
        // can share a batch.
        return a.key < b.key;
    });
    for (const Item& item : items_) {
        // Only neighbours merge. Opaque items are sorted by key and so give one batch per key,
        // while transparent keys A, B, A at depths 9, 7, 5 give three batches, because joining the
        // two A items would break the far to near order.
        const bool sameBatch =
            !out.batches.empty() && out.batches.back().count > 0 &&
            KeyOf(out.batches.back().mesh, out.batches.back().texture, out.batches.back().flags) == item.key;
        if (!sameBatch) {
            DrawBatch b;
            b.mesh = static_cast<int>(item.key >> 32);
            b.texture = static_cast<int>((item.key >> 8) & 0xFFFFFF) - 1;
            b.flags = static_cast<std::uint8_t>(item.key & 0xFF);
            b.first = static_cast<std::uint32_t>(out.instances.size());
            out.batches.push_back(b);
            // Opaque items come first, so this ends as the index where the transparent batches
            // begin.
            if (!item.transparent) out.opaqueBatches = out.batches.size();
        }
        // Copying in sorted order makes each batch one contiguous run of `count` instances
        // starting at `first`.
        out.instances.push_back(scratch_[item.index]);
        ++out.batches.back().count;
    }
    AddTrails(engine.time().GameTime(), out.cameraPosition, out);
}

// Builds each ribbon as two triangles per segment, from the oldest point to the object. Width and
// colour follow a point's age, not its place along the ribbon.
void RenderSystem::AddTrails(double now, const Vec3& cameraPosition, DrawList& out) {
    for (TrailRenderer* trail : trails_) {
        const std::vector<TrailRenderer::Point>& points = trail->Points();
        // A lifetime of zero or less draws nothing, which also keeps the division in ageAt valid.
        if (points.empty() || trail->time <= 0.0f) continue;
        const Vec3 head = trail->object().position();
        const std::size_t count = points.size() + 1;  // the recorded points, then the object itself
        auto pointAt = [&](std::size_t i) { return i + 1 < count ? points[i].position : head; };
        auto ageAt = [&](std::size_t i) {
            if (i + 1 >= count) return 0.0f;
            return std::clamp(static_cast<float>((now - points[i].time) / trail->time), 0.0f, 1.0f);
        };
        // Finds the two ribbon borders at point i. The tangent runs from the previous to the next
        // point, which smooths the joins; at either end the point stands in for its missing
        // neighbour. The cross product with the direction to the camera turns the ribbon's flat
        // side to the viewer.
        auto edge = [&](std::size_t i, Vec3& left, Vec3& right, Vec4& color) {
            const Vec3 p = pointAt(i);
            const Vec3 prev = pointAt(i > 0 ? i - 1 : i);
            const Vec3 next = pointAt(i + 1 < count ? i + 1 : i);
            Vec3 tangent = next - prev;
            Vec3 side = glm::cross(tangent, cameraPosition - p);
            const float len = glm::length(side);
            // The cross product vanishes when the tangent is zero or points at the camera, so a
            // fixed axis replaces a division by zero.
            side = len > 1e-6f ? side / len : Axis::Right;
            const float a = ageAt(i);
            // With a lifetime of 0.5 s, a point laid 0.25 s ago has age 0.5, so widths 0.4 to 0
            // give 0.2 there.
            const float w = trail->startWidth + (trail->endWidth - trail->startWidth) * a;
            left = p - side * (w * 0.5f);
            right = p + side * (w * 0.5f);
            color = glm::mix(ToVec4(trail->startColor), ToVec4(trail->endColor), a);
        };
        if (count < 2) continue;
        Vec3 l0, r0;
        Vec4 c0;
        edge(0, l0, r0, c0);
        for (std::size_t i = 1; i < count; ++i) {
            Vec3 l1, r1;
            Vec4 c1;
            edge(i, l1, r1, c1);
            // Skips segments without length, such as when the object still stands on its latest
            // point. The edge is carried forward all the same, so the next segment joins on
            // without a gap.
            if (glm::length(pointAt(i) - pointAt(i - 1)) > 1e-5f) {
                out.trailVertices.insert(out.trailVertices.end(),
                                         {TrailVertex{l0, c0}, TrailVertex{r0, c0}, TrailVertex{r1, c1},
                                          TrailVertex{l0, c0}, TrailVertex{r1, c1}, TrailVertex{l1, c1}});
            }
            l0 = l1;
            r0 = r1;
            c0 = c1;
        }
    }
}

}  // namespace Zarno
