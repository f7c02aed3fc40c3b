/*
 * Sets up an engine with a UI system and gives tests short ways to build canvases and elements and
 * to play touches on them. Trees are built parent first, since the element builders hang their
 * object under the one passed in. A touch is fed to the UI system and followed by an engine frame,
 * so its effects can be checked once the helper returns. A separate recorder component logs the
 * events it is handed, so a test can compare their order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DragListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace Zarno::Test {

// A headless engine with the UI system on a screen of a given size, and builders for small UI trees.
class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        RegisterUiComponents(engine_.factory());
        ui_ = engine_.AddSystem(std::make_unique<UiSystem>(engine_));
        SetScreen(Vec2(1080.0f, 1920.0f));
    }

    void SetScreen(Vec2 size) { ui_->SetScreenSize(size); }

    // With the default reference and the starting screen size, both 1080 x 1920, one canvas unit
    // is one pixel.
    GameObject* MakeCanvas(float match = 0.0f, Vec2 reference = Vec2(1080.0f, 1920.0f)) {
        GameObject* o = engine_.CreateObject("Canvas");
        o->AddComponent<RectTransform>();
        auto* scaler = o->AddComponent<CanvasScaler>();
        scaler->referenceResolution = reference;
        scaler->matchWidthOrHeight = match;
        o->AddComponent<Canvas>();
        return o;
    }

    // An element with fixed anchors at `anchor`, centred pivot unless given.
    RectTransform* MakeRect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                            Vec2 size, Vec2 pivot = Vec2(0.5f)) {
        GameObject* o = engine_.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // element's whole size.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }

    Image* MakeImage(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
        RectTransform* rt = MakeRect(parent, name, Vec2(0.5f), position, size);
        return rt->object().AddComponent<Image>();
    }

    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
        Image* image = MakeImage(parent, name, position, size);
        return image->object().AddComponent<Button>();
    }

    void Touch(PointerPhase phase, Vec2 at, int finger = 0) {
        ui_->Feed(PointerTouch{finger, phase, at, Vec2(0.0f)});
        // A frame for each event keeps a press and its release from arriving together.
        Frames(1);
    }
    void Tap(Vec2 at) {
        Touch(PointerPhase::Began, at);
        Touch(PointerPhase::Ended, at);
    }
    // Down at `from`, `steps` moves in equal steps, up at `to`: one frame each.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Touch(PointerPhase::Began, from);
        // Dividing by steps + 1 leaves the last stretch to the release: with 3 steps the moves
        // land at 1/4, 2/4 and 3/4 of the way. With 0 steps there are no moves.
        for (int k = 1; k <= steps; ++k)
            Touch(PointerPhase::Moved, from + (to - from) * (float(k) / float(steps + 1)));
        Touch(PointerPhase::Ended, to);
    }

    // Owned by engine_, which took the unique_ptr.
    UiSystem* ui_ = nullptr;
};

// Notes every pointer and drag event it gets, for delivery tests.
class EventRecorder : public Component, public PointerListener, public DragListener {
public:
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData&) override {
        // A run of drags is noted once, so down, begin, drag, drag, end reads down, begin, drag,
        // end, however many moves were fed.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

}  // namespace Zarno::Test
