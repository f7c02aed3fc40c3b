#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/ClipPlayback.h"
#include "platform/core/Component.h"

namespace Zarno {

class AnimationSystem;
struct HandlerInfo;

// Base of the components that play clips (Animator, ClipPlayer). While enabled on an active object it
// is advanced by the AnimationSystem once a frame, after the frame steps and before the motion steps.
class AnimatedComponent : public Component {
public:
    // Playback speed: clip seconds per second. 0 (or less) holds the pose and fires no events.
    float speed = 1.0f;
    // Advance by unscaled frame time, so the clips keep playing while the time scale is 0 (pause menus).
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;

    // One frame of animation; called by the AnimationSystem.
    virtual void AdvanceAnimation(float scaledDelta, float unscaledDelta) = 0;

    // "Animator on 'Monster/Body'": how messages name this component.
    std::string Describe() const;

protected:
    AnimationSystem* system() const { return system_; }
    // The system, looked up once; nullptr (logged once) when the run has none.
    AnimationSystem* FindSystem();
    // This frame's clip time: the frame time (scaled or not) times the speed.
    float ClipDelta(float scaledDelta, float unscaledDelta) const;
    // Calls the handlers named by `fired`, in order, on this object's components. Stops early when a
    // handler switches or stops `playback`, or disables this component or its object. Clears `fired`.
    void FireEvents(const ClipPlayback& playback, std::vector<const ClipEvent*>& fired);

    std::vector<const ClipEvent*> fired_;  // reused every frame

private:
    struct Receiver {
        Handle<Component> component;
        const HandlerInfo* handler;
    };
    void Deliver(const ClipEvent& event);
    void WarnOnce(const std::string& key, const std::string& text);

    AnimationSystem* system_ = nullptr;
    bool missingSystemLogged_ = false;
    std::vector<std::string> warned_;
};

}  // namespace Zarno
