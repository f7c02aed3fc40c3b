#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSettings.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/UiWorldBatches.h"

namespace Zarno {

class Canvas;
class Engine;
class GameObject;
class RectTransform;
class UiRenderer;

// The retained UI in the frame loop. Each frame:
//   FrameBegin  lays out every canvas, then hands the touches fed since the last frame to the widgets
//               (so the input system, added before this system, feeds them in its own FrameBegin);
//   Render      lays out again (frame steps moved things), builds the draw lists and, when a renderer
//               is attached, draws them into the current GL context: the world canvases depth-tested
//               into the 3D world (under the render system's camera), far to near, then the screen
//               canvases over everything;
//   FrameEnd    forgets the element list (objects may have been destroyed).
// The UI only reads touches: the game's touch list keeps every one of them. The screen size comes from
// the DeviceInfo service when there is one, else from SetScreenSize.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine, UiSettings settings = {});
    ~UiSystem() override;

    // This frame's touches (pixels, origin bottom-left); delivered at the next FrameBegin.
    void Feed(const std::vector<PointerTouch>& touches);
    void Feed(const PointerTouch& touch);
    // Told, as its touches are delivered, of every finger that the UI has taken (one that went down on
    // a button or any other pointer listener, or that a scroll view or slider drags): the game must
    // leave such a finger alone.
    void SetFingerTakenListener(std::function<void(int fingerId)> listener) {
        fingerTaken_ = std::move(listener);
    }

    void FrameBegin(Engine&) override;
    void Render(Engine&) override;
    void FrameEnd(Engine&) override;

    // Lays out every canvas now, so that rectangles read right at once.
    void RebuildLayout();
    // The topmost touchable element at a screen point (laying out first), or nullptr.
    GameObject* HitTest(Vec2 screen);
    // Whether a touch at the point would land on the UI (for game input that ignores such touches).
    bool IsOverUi(Vec2 screen) { return HitTest(screen) != nullptr; }
    // The object that a finger going down at the point would press (the nearest PointerListener above
    // the hit element), or nullptr.
    GameObject* PressTargetAt(Vec2 screen);

    // Builds this frame's draw lists (laying out first): the screen canvases' list, returned, and the
    // world canvases' list with one entry of batches per world canvas, in canvas order.
    const UiDrawList& BuildDrawList();
    const UiDrawList& drawList() const { return drawList_; }
    const UiDrawList& worldDrawList() const { return worldList_; }
    const std::vector<UiWorldBatches>& worldBatches() const { return worldBatches_; }
    // Sets each world canvas's plane-to-clip transform and depth for a camera (view and projection
    // matrices as the render system builds them) and orders them far to near, for drawing.
    void PlaceWorldBatches(const Mat4& view, const Mat4& projection);

    // Lays out and draws the UI into the current frame now.
    void Draw(Engine& engine);
    void AttachRenderer(std::unique_ptr<UiRenderer> renderer);
    UiRenderer* renderer() const { return renderer_.get(); }

    void SetScreenSize(Vec2 pixels);
    Vec2 screenSize() const;
    UiResources& resources() { return *resources_; }
    const UiTree& tree() const { return tree_; }
    // Pixels per canvas unit of the canvas the element belongs to (1 outside a canvas).
    float CanvasScaleOf(const RectTransform& rect) const;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    void SortCanvases();
    UiLayoutContext ScreenContext() const;
    float DragThresholdPixels() const;

    Engine& engine_;
    UiSettings settings_;
    std::unique_ptr<UiResources> resources_;
    std::unique_ptr<UiRenderer> renderer_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;  // scratch: root screen canvases in drawing order, then world canvases
    std::vector<PointerTouch> pending_;
    std::vector<PointerTouch> delivering_;
    UiTree tree_;
    PointerDispatcher dispatcher_;
    std::function<void(int)> fingerTaken_;
    UiDrawList drawList_;
    UiDrawList worldList_;
    std::vector<UiWorldBatches> worldBatches_;
    Vec2 screenOverride_{0.0f};
    bool assetRootSet_ = false;
};

}  // namespace Zarno
