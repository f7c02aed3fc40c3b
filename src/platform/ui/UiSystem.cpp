/*
 * Turns the registered canvases into a laid-out element tree, which both touch delivery and
 * drawing read. RebuildLayout is the step they share: it sorts the root canvases into roots_, then
 * lays the tree out from them for the current screen. Touches wait in pending_ until a frame
 * begins, and drawing fills one list for the screen and one for the world. The tree is emptied
 * when the frame ends, so methods that need it lay out first.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiRenderer.h"

namespace Zarno {

// resources_ is built from settings_, so settings_ must stay declared before it in the class.
UiSystem::UiSystem(Engine& engine, UiSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      resources_(std::make_unique<UiResources>(settings_.fonts, settings_.atlasPageSize)),
      dispatcher_([this] { RebuildLayout(); }) {
    pending_.reserve(16);
    delivering_.reserve(16);
}

UiSystem::~UiSystem() = default;

void UiSystem::Feed(const std::vector<PointerTouch>& touches) {
    pending_.insert(pending_.end(), touches.begin(), touches.end());
}

void UiSystem::Feed(const PointerTouch& touch) {
    pending_.push_back(touch);
}

void UiSystem::SetScreenSize(Vec2 pixels) {
    screenOverride_ = pixels;
}

Vec2 UiSystem::screenSize() const {
    if (screenOverride_.x > 0.0f && screenOverride_.y > 0.0f) return screenOverride_;
    if (const DeviceInfo* device = engine_.GetService<DeviceInfo>()) {
        return Vec2(float(device->Screen().Width()), float(device->Screen().Height()));
    }
    return Vec2(1080.0f, 1920.0f);
}

UiLayoutContext UiSystem::ScreenContext() const {
    UiLayoutContext c;
    c.screenSize = screenSize();
    const DeviceInfo* device = engine_.GetService<DeviceInfo>();
    if (device != nullptr && screenOverride_ == Vec2(0.0f)) {
        c.safeArea = device->Screen().SafeArea();
    } else {
        c.safeArea = PixelRect{0, 0, int(c.screenSize.x), int(c.screenSize.y)};
        // An overridden size still gets the device's top and bottom insets: for 1080 by 1920 with
        // 40 below and 60 above, y is 40 and the height 1820. The height stops at 0.
        if (device != nullptr) {
            c.safeArea.y = device->Screen().SafeAreaBottom();
            c.safeArea.height = std::max(
                0, c.safeArea.height - device->Screen().SafeAreaBottom() - device->Screen().SafeAreaTop());
        }
    }
    return c;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

// A canvas under another canvas, at any depth, is left out: only outermost ones that are active
// and enabled become roots. The sort is stable, so screen canvases of equal order stay as
// registered.
void UiSystem::SortCanvases() {
    roots_.clear();
    for (Canvas* c : canvases_) {
        bool nested = false;
        for (GameObject* o = c->object().parent(); o != nullptr && !nested; o = o->parent()) {
            nested = o->GetComponent<Canvas>() != nullptr;
        }
        if (!nested && c->IsActiveAndEnabled()) roots_.push_back(c);
    }
    // Screen canvases by sort order, then the world canvases (in the order they came, which their
    // drawing does not depend on: they are sorted by distance when drawn).
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->worldSpace != b->worldSpace) return !a->worldSpace;
        return !a->worldSpace && a->sortOrder < b->sortOrder;
    });
}

void UiSystem::RebuildLayout() {
    SortCanvases();
    tree_.Layout(roots_, ScreenContext());
}

// Screen canvases sort first, so a world canvas at the front means there are none, and the scale
// is 1. With the default 24 units, a scale of 2 gives 48 pixels; the result is at least 1. It
// reads roots_, so a layout must come before it.
float UiSystem::DragThresholdPixels() const {
    const float scale = roots_.empty() || roots_.front()->worldSpace ? 1.0f : roots_.front()->scaleFactor();
    return std::max(1.0f, settings_.dragThreshold * scale);
}

GameObject* UiSystem::HitTest(Vec2 screen) {
    RebuildLayout();
    return tree_.HitTest(screen);
}

// Climbs from the hit element, so a label inside a button gives the button. Disabled components do
// not count.
GameObject* UiSystem::PressTargetAt(Vec2 screen) {
    for (GameObject* o = HitTest(screen); o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->enabled() && dynamic_cast<PointerListener*>(c.get()) != nullptr) return o;
        }
    }
    return nullptr;
}

float UiSystem::CanvasScaleOf(const RectTransform& rect) const {
    for (GameObject* o = &rect.object(); o != nullptr; o = o->parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>()) return c->scaleFactor();
    }
    return 1.0f;
}

void UiSystem::FrameBegin(Engine&) {
    RebuildLayout();
    if (pending_.empty()) return;
    // Listeners may feed touches (a console click) while these are delivered: they wait for the next
    // frame.
    delivering_.swap(pending_);
    const float threshold = DragThresholdPixels();
    for (const PointerTouch& t : delivering_) {
        if (dispatcher_.Deliver(t, tree_, threshold) && fingerTaken_) fingerTaken_(t.fingerId);
        // Handlers may have shown, hidden or moved elements: later touches see the new layout.
        if (&t != &delivering_.back()) RebuildLayout();
    }
    delivering_.clear();
}

const UiDrawList& UiSystem::BuildDrawList() {
    // Looked up once, so AssetFiles must be registered by the first build for sprites to get its
    // root.
    if (!assetRootSet_) {
        if (const AssetFiles* files = engine_.GetService<AssetFiles>())
            resources_->SetAssetRoot(files->root());
        assetRootSet_ = true;
    }
    // Comes before any element is drawn: a reset drops atlas entries that a half-built list would
    // still refer to.
    resources_->BeginFrame();
    RebuildLayout();
    drawList_.Clear();
    auto populate = [this](const UiDrawItem& item, UiDrawList& out) {
        const UiDrawContext context{*item.rect, item.clipped ? &item.clip : nullptr, item.visual,
                                    item.canvasScale, *resources_};
        item.graphic->Populate(out, context);
    };
    for (const UiDrawItem& item : tree_.items()) populate(item, drawList_);

    worldList_.Clear();
    worldBatches_.clear();
    for (const UiTree::WorldCanvasItems& canvas : tree_.worldCanvases()) {
        UiWorldBatches entry;
        entry.firstBatch = static_cast<std::uint32_t>(worldList_.batches().size());
        entry.planeToWorld = canvas.canvas->PlaneToWorld();
        entry.position = canvas.canvas->object().position();
        // Keeps this canvas out of the previous one's last batch, as each canvas has its own
        // transform. If the list holds 3 batches and this canvas adds 2, its entry has first 3 and
        // count 2.
        worldList_.BreakBatch();
        for (std::size_t i = 0; i < canvas.count; ++i)
            populate(tree_.worldItems()[canvas.first + i], worldList_);
        entry.batchCount = static_cast<std::uint32_t>(worldList_.batches().size()) - entry.firstBatch;
        if (entry.batchCount > 0) worldBatches_.push_back(entry);
    }
    return drawList_;
}

void UiSystem::PlaceWorldBatches(const Mat4& view, const Mat4& projection) {
    const Mat4 viewProjection = projection * view;
    for (UiWorldBatches& b : worldBatches_) {
        b.planeToClip = viewProjection * b.planeToWorld;
        // View-space z counts as distance: a canvas at 12 is drawn before one at 5, and equal ones
        // keep their order. Only the canvas's position is measured, not its corners.
        b.depth = (view * Vec4(b.position, 1.0f)).z;
    }
    std::stable_sort(worldBatches_.begin(), worldBatches_.end(),
                     [](const UiWorldBatches& a, const UiWorldBatches& b) { return a.depth > b.depth; });
}

void UiSystem::Render(Engine& engine) {
    if (settings_.drawInRenderHook) {
        Draw(engine);
    } else if (renderer_ == nullptr) {
        // Nothing will be drawn, but the rectangles still have to follow what moved during the
        // frame.
        RebuildLayout();
    }
}

void UiSystem::Draw(Engine& engine) {
    if (renderer_ == nullptr && !settings_.buildWithoutRenderer) {
        RebuildLayout();
        return;
    }
    BuildDrawList();
    if (renderer_ == nullptr) return;
    // World canvases need the frame's camera; without one (or a render system) they are not drawn.
    const RenderSystem* render = engine.GetSystem<RenderSystem>();
    // The matrices come from the render system's latest draw list, so it must have built this
    // frame's list before the UI draws.
    if (render != nullptr && render->lastDrawList().hasCamera && !worldBatches_.empty()) {
        PlaceWorldBatches(render->lastDrawList().view, render->lastDrawList().projection);
        renderer_->DrawWorld(worldList_, worldBatches_, resources_->textures(), screenSize());
    }
    renderer_->Draw(drawList_, resources_->textures(), screenSize());
}

void UiSystem::FrameEnd(Engine&) {
    tree_.Clear();
}

void UiSystem::AttachRenderer(std::unique_ptr<UiRenderer> renderer) {
    renderer_ = std::move(renderer);
    // Pictures and glyphs rasterised from now on go to the GPU without a page-sized copy here.
    if (renderer_ != nullptr) resources_->textures().MirrorOnGpu();
}

}  // namespace Zarno
