/*
 * Computes the rectangles of UI canvases from the root down and gathers what is to be drawn.
 * Layout empties the lists and runs each canvas; a screen canvas starts from the screen divided by
 * its scale, a world canvas from its own plane. Visit then carries a Frame (rectangle, pivot,
 * scale, clip, visual) from parent to child and appends a draw item for each graphic. HitTest
 * reads the screen list of the last Layout, so it answers for that pass.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {
namespace {

// UI components of one object, without allocating: objects carry a handful of components.
struct Behaviours {
    // The list has a fixed size, so filling stops at 16; enabled UI components after that take no
    // part in the pass. Disabled ones use up no place.
    static constexpr int kMax = 16;
    UiBehaviour* list[kMax];
    int count = 0;
    explicit Behaviours(const GameObject& object) {
        for (const auto& c : object.components()) {
            if (count == kMax) break;
            if (!c->enabled()) continue;
            if (auto* b = dynamic_cast<UiBehaviour*>(c.get())) list[count++] = b;
        }
    }
};

}  // namespace

void UiTree::Layout(const std::vector<Canvas*>& canvases, const UiLayoutContext& screen) {
    Clear();
    for (Canvas* canvas : canvases) Run(*canvas, screen, true);
}

void UiTree::LayoutCanvas(Canvas& canvas, const UiLayoutContext& screen) {
    // With collect false Visit gets a null list: rectangles are recomputed while items already
    // gathered stay valid for hit testing and drawing.
    Run(canvas, screen, false);
}

void UiTree::Run(Canvas& canvas, const UiLayoutContext& screen, bool collect) {
    if (canvas.worldSpace) {
        RunWorld(canvas, collect);
        return;
    }
    GameObject& root = canvas.object();
    if (!root.activeInHierarchy()) return;
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    UiLayoutContext context = screen;
    // A missing or disabled scaler means one canvas unit per pixel. With a scale of 1.5, a 1920 x
    // 1080 screen becomes a canvas of 1280 x 720 units.
    context.canvasScale = scaler != nullptr && scaler->enabled() ? scaler->ScaleFor(screen.screenSize) : 1.0f;
    const Vec2 size = screen.screenSize / context.canvasScale;
    canvas.SetLayoutResult(context.canvasScale, size);

    if (RectTransform* rt = root.GetComponent<RectTransform>()) {
        // The canvas's own rectangle is the screen, whatever its fields say.
        rt->anchorMin = Vec2(0.0f);
        rt->anchorMax = Vec2(1.0f);
        rt->anchoredPosition = Vec2(0.0f);
        rt->sizeDelta = Vec2(0.0f);
    }
    Frame top;
    top.rect = UiRect{Vec2(0.0f), size};
    top.pivot = Vec2(0.0f);
    top.scale = Vec2(context.canvasScale);
    Visit(root, top, context, collect ? &items_ : nullptr);
}

void UiTree::RunWorld(Canvas& canvas, bool collect) {
    GameObject& root = canvas.object();
    if (!root.activeInHierarchy()) return;
    // The plane is the canvas's screen: one "pixel" per canvas unit, all of it safe.
    const Vec2 size = canvas.WorldPlaneSize();
    UiLayoutContext context;
    context.screenSize = size;
    context.safeArea = PixelRect{0, 0, int(size.x), int(size.y)};
    context.canvasScale = 1.0f;
    canvas.SetLayoutResult(1.0f, size);

    Frame top;
    top.rect = UiRect{Vec2(0.0f), size};
    // Taken before Visit appends, so that the difference afterwards is this canvas's share: with 5
    // items present and 3 added, the range is first 5, count 3.
    const std::size_t first = worldItems_.size();
    Visit(root, top, context, collect ? &worldItems_ : nullptr, true);
    if (collect) worldCanvases_.push_back(WorldCanvasItems{&canvas, first, worldItems_.size() - first});
}

void UiTree::Visit(GameObject& object, const Frame& parent, const UiLayoutContext& context,
                   std::vector<UiDrawItem>* out, bool worldRoot) {
    if (!object.activeInHierarchy()) return;
    Frame self = parent;
    if (RectTransform* rt = object.GetComponent<RectTransform>()) {
        const Behaviours behaviours(object);
        // The order matters: PrepareLayout comes before the rectangle is computed, ModifyVisual
        // supplies the offset that Compute takes, and ArrangeChildren needs the finished rectangle
        // but must run before the children are visited below.
        for (int i = 0; i < behaviours.count; ++i) behaviours.list[i]->PrepareLayout(*rt, context);
        UiVisual own;
        for (int i = 0; i < behaviours.count; ++i) behaviours.list[i]->ModifyVisual(own);
        if (worldRoot) {
            rt->PlaceAsWorldCanvas(parent.rect);
        } else {
            rt->Compute(parent.rect, parent.pivot, parent.scale, parent.offset, own.offset);
        }
        for (int i = 0; i < behaviours.count; ++i) behaviours.list[i]->ArrangeChildren(*rt);
        own.offset = Vec2(0.0f);  // already in the element's mapping
        self.visual.Combine(own);
        self.rect = rt->canvasRect();
        self.pivot = self.rect.min + self.rect.size() * rt->pivot;
        self.scale = rt->pixelsPerUnit();
        self.offset = rt->ToScreen(Vec2(0.0f));
        for (int i = 0; i < behaviours.count; ++i) {
            UiBehaviour* b = behaviours.list[i];
            if (out != nullptr) {
                if (Graphic* g = b->AsGraphic()) {
                    // The item takes the parent's clip, not self's: an element that clips its
                    // children is not cut by its own rectangle.
                    out->push_back(
                        UiDrawItem{g, rt, parent.clip, parent.clipped, self.visual, context.canvasScale});
                }
            }
            if (b->ClipsChildren()) {
                // Nested clips only shrink: a child is visible where all clipping ancestors
                // overlap.
                self.clip = self.clipped ? self.clip.Intersect(rt->screenRect()) : rt->screenRect();
                self.clipped = true;
            }
        }
    }
    // Index loop: the layout pass itself never changes the hierarchy, but stays safe if it did.
    for (std::size_t i = 0; i < object.children().size(); ++i)
        Visit(*object.children()[i], self, context, out);
}

GameObject* UiTree::HitTest(Vec2 p) const {
    // Later items are drawn over earlier ones, so the search runs backwards and the first hit is
    // the topmost.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->graphic->enabled()) continue;
        if (!it->rect->screenRect().Contains(p)) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        GameObject& o = it->graphic->object();
        // The list dates from the last layout; the object may have been switched off or marked for
        // destruction since.
        if (!o.activeInHierarchy() || o.IsDestroying()) continue;
        return &o;
    }
    return nullptr;
}

}  // namespace Zarno
