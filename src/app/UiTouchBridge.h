#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {

static_assert(static_cast<int>(TouchPhase::Cancelled) == static_cast<int>(PointerPhase::Cancelled) &&
                  static_cast<int>(TouchPhase::Moved) == static_cast<int>(PointerPhase::Moved),
              "touch and pointer phases are numbered alike");

// Hands each frame's touches from the input system to the UI, in the frame's first step: added after
// the input system and before the UI, so the UI sees the touches of the same frame. The game still
// reads every touch from the input system; those of a finger the UI took are marked, so that a press
// on a button never also pushes the ball.
class UiTouchBridge : public EngineSystem {
public:
    explicit UiTouchBridge(InputSystem& input) : input_(input) {}
    void SetTarget(UiSystem* ui) {
        ui_ = ui;
        if (ui_ != nullptr) ui_->SetFingerTakenListener([this](int id) { input_.MarkTakenByUi(id); });
    }

    void FrameBegin(Engine&) override {
        if (ui_ == nullptr || input_.Touches().empty()) return;
        pointers_.clear();
        for (const Touch& t : input_.Touches()) {
            pointers_.push_back(PointerTouch{t.fingerId, static_cast<PointerPhase>(static_cast<int>(t.phase)),
                                             t.position, t.deltaPosition});
        }
        ui_->Feed(pointers_);
    }

private:
    InputSystem& input_;
    UiSystem* ui_ = nullptr;
    std::vector<PointerTouch> pointers_;
};

}  // namespace Zarno
