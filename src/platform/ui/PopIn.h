#pragma once

#include "platform/core/Component.h"

namespace Zarno {

class ComponentFactory;

// Makes a dialog pop in each time it is shown: its scale goes from `from` past `overshoot` to 1 in
// `duration` seconds of unscaled time (so it also plays while the game is paused), easing out.
class PopIn : public Component {
public:
    float from = 0.6f;
    float overshoot = 1.05f;
    float duration = 0.25f;

    void OnEnable() override;
    void OnFrame() override;
    // Scale at `t` seconds into the animation.
    float ScaleAt(float t) const;
    bool playing() const { return playing_; }

    static void Register(ComponentFactory& factory);

private:
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Zarno
