/*
 * Ties a clip-playing component to the AnimationSystem and delivers its clip events to handlers on
 * the same object. Enabling adds the component to the system and disabling removes it. FireEvents
 * passes the collected events one by one to Deliver, which finds the handlers by name through the
 * type descriptions and fills in their argument. Handlers may change or destroy objects, so both
 * hold handles and check them again between calls.
 */
#include "platform/animation/AnimatedComponent.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

AnimationSystem* AnimatedComponent::FindSystem() {
    // A failed lookup is repeated on the next call; only its message is limited to one.
    if (system_ == nullptr) system_ = engine().GetSystem<AnimationSystem>();
    if (system_ == nullptr && !missingSystemLogged_) {
        missingSystemLogged_ = true;
        Log::Error(Describe(), ": the engine has no animation system; nothing will play");
    }
    return system_;
}

void AnimatedComponent::OnEnable() {
    if (AnimationSystem* s = FindSystem()) s->Add(this);
}

void AnimatedComponent::OnDisable() {
    // Uses the stored pointer, so a component that never found a system does not search or log
    // here.
    if (system_ != nullptr) system_->Remove(this);
}

std::string AnimatedComponent::Describe() const {
    return type().name + " on '" + object().Path() + "'";
}

float AnimatedComponent::ClipDelta(float scaledDelta, float unscaledDelta) const {
    const float frame = unscaledTime ? unscaledDelta : scaledDelta;
    // A frame of 0.02 s at speed 1.5 gives 0.03 s. A negative speed gives 0, so clips do not run
    // backwards.
    return speed > 0.0f && frame > 0.0f ? frame * speed : 0.0f;
}

void AnimatedComponent::WarnOnce(const std::string& key, const std::string& text) {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(text);
}

void AnimatedComponent::FireEvents(const ClipPlayback& playback, std::vector<const ClipEvent*>& fired) {
    if (fired.empty()) return;
    // The clip stays alive while its events are read, whatever the handlers do to the playback.
    const std::shared_ptr<const AnimationClip> keep = playback.clip();
    const std::uint64_t generation = playback.generation();
    const Handle<Component> self = handle();
    for (std::size_t i = 0; i < fired.size(); ++i) {
        Deliver(*fired[i]);
        // Checked before any member is touched. It returns without clearing, since `fired` may be
        // this component's own fired_, which is gone with it.
        if (self.Get() == nullptr) return;
        // The events not yet delivered are dropped by the clear below.
        if (playback.generation() != generation || !IsActiveAndEnabled()) break;
    }
    fired.clear();
}

void AnimatedComponent::Deliver(const ClipEvent& event) {
    // Gathered first: a handler may add components to this object.
    std::vector<Receiver> receivers;
    for (const auto& c : object().components()) {
        if (!c->created()) continue;
        if (const HandlerInfo* h = c->type().FindHandler(event.function))
            receivers.push_back({c->handle(), h});
    }
    if (receivers.empty()) {
        WarnOnce(event.function, Describe() + ": clip event \"" + event.function +
                                     "\" has no receiver: no component of the object has that handler");
        return;
    }
    for (const Receiver& r : receivers) {
        Component* c = r.component.Get();
        // An earlier receiver's handler may have destroyed this component.
        if (c == nullptr) continue;
        HandlerArg arg;
        arg.kind = r.handler->arg;
        switch (r.handler->arg) {
            case ArgKind::None:
                break;
            case ArgKind::Int:
            case ArgKind::Float:
                if (event.hasArg && event.arg.kind == ArgKind::String) {
                    // Mismatches share one key per event name, so only the first is logged. The
                    // `continue` moves on to the next receiver: this handler is skipped, the
                    // others are still called.
                    WarnOnce(event.function + "#arg", Describe() + ": clip event \"" + event.function +
                                                          "\" gives a text but the handler takes a number");
                    continue;
                }
                arg.intValue = event.arg.intValue;
                arg.floatValue = event.arg.floatValue;
                break;
            case ArgKind::String:
                if (event.hasArg && event.arg.kind != ArgKind::String) {
                    WarnOnce(event.function + "#arg", Describe() + ": clip event \"" + event.function +
                                                          "\" gives a number but the handler takes a text");
                    continue;
                }
                arg.stringValue = event.arg.stringValue;
                break;
            case ArgKind::Object:
                WarnOnce(event.function + "#arg",
                         Describe() + ": clip event \"" + event.function +
                             "\" names a handler that takes an object; clips cannot");
                continue;
        }
        r.handler->invoke(*c, arg);
    }
}

}  // namespace Zarno
