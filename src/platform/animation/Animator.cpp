/*
 * Turns a parameter value into a playing clip and writes its pose frame by frame. AdvanceAnimation
 * looks the value up in the controller, enters another state when it has to, moves the playback
 * on, applies the pose through that state's ClipBinding and fires events last. The controller and
 * its runtime states are built at the first advance with a positive delta, not on enabling.
 * controller_->states and states_ share one index, and current_ is that index or -1.
 */
#include "platform/animation/Animator.h"

#include "platform/core/ComponentFactory.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zarno {

void Animator::SetInteger(std::string_view name, int value) {
    // Only the name is compared, so setting 3 over 3 still counts as a request and can replay a
    // finished clip.
    if (name == DrivingParameter()) rewritten_ = true;
    for (auto& [n, v] : parameters_) {
        if (n == name) {
            v = value;
            return;
        }
    }
    parameters_.emplace_back(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    for (const auto& [n, v] : parameters_) {
        if (n == name) return v;
    }
    if (controller_ != nullptr && name == controller_->parameter) return controller_->defaultValue;
    if (controller_ == nullptr && name == parameter) return defaultValue;
    return 0;
}

void Animator::SetParameter(int value) {
    SetInteger(DrivingParameter(), value);
}

const std::string& Animator::DrivingParameter() const {
    return controller_ != nullptr ? controller_->parameter : parameter;
}

int Animator::CurrentStateValue() const {
    return current_ >= 0 && controller_ != nullptr ? controller_->states[current_].value : INT_MIN;
}

std::string Animator::CurrentClipName() const {
    return playback_.clip() != nullptr ? playback_.clip()->name : std::string();
}

// False has two meanings for later calls: without a system the next call tries again, but after an
// unusable controller file loaded_ is set and later calls return false at once.
bool Animator::EnsureController() {
    if (loaded_) return controller_ != nullptr;
    AnimationSystem* sys = FindSystem();
    if (sys == nullptr) return false;
    loaded_ = true;
    if (!controller.IsEmpty()) {
        controller_ = sys->library().Controller(controller.path);
        if (controller_ == nullptr) {
            Log::Error(Describe(), ": controller assets/", controller.path,
                       " is unusable; the animator stays still");
            return false;
        }
    } else {
        auto inlineController = std::make_shared<AnimatorController>();
        inlineController->parameter = parameter;
        inlineController->defaultValue = defaultValue;
        inlineController->crossFade = std::max(0.0f, crossFade);
        if (values.size() != clips.size()) {
            Log::Error(Describe(), ": ", values.size(), " values but ", clips.size(),
                       " clips; only the pairs are used");
        }
        // With three values and two clips, only states 0 and 1 are considered. For a repeated
        // value the first pair that has a clip wins, since Find already sees it.
        for (std::size_t i = 0; i < std::min(values.size(), clips.size()); ++i) {
            if (inlineController->Find(values[i]) != nullptr || clips[i].IsEmpty()) {
                Log::Error(Describe(), ": state ", i, " (value ", values[i],
                           ") repeats a value or has no clip; skipped");
                continue;
            }
            inlineController->states.push_back({values[i], clips[i].path, -1.0f, false});
        }
        controller_ = std::move(inlineController);
    }
    states_.resize(controller_->states.size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        states_[i].clip = sys->library().Clip(controller_->states[i].clip);
    }
    return true;
}

int Animator::IndexOf(int value) const {
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        if (controller_->states[i].value == value) return static_cast<int>(i);
    }
    return -1;
}

void Animator::EnterState(int index, float fade) {
    StateRuntime& s = states_[index];
    // Tracks are resolved at the first entry only, against the object tree as it is then; later
    // entries reuse the binding.
    if (!s.bound) {
        s.binding.Bind(s.clip, object(), Describe());
        s.bound = true;
    }
    current_ = index;
    fadeLength_ = fade;
    fadeElapsed_ = 0.0f;
    // Must read the pose before the new clip writes any. Without a fade, Apply runs at weight 1
    // and does not look at the captured values.
    if (fade > 0.0f) s.binding.CaptureCurrent();
    playback_.Start(s.clip);
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    ReadAhead();
}

void Animator::ReadAhead() {
    if (loaded_ || FindSystem() == nullptr) return;
    AnimationLibrary& library = system()->library();
    if (!controller.IsEmpty()) {
        if (const auto read = library.Controller(controller.path)) {
            for (const auto& state : read->states) library.Clip(state.clip);
        }
        return;
    }
    for (const AssetRef& clip : clips) {
        if (!clip.IsEmpty()) library.Clip(clip.path);
    }
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    // With no current state, the next advance enters one without a fade. The bindings and the
    // loaded controller are kept.
    current_ = -1;
    fadeLength_ = 0.0f;
    playback_.Stop();
}

void Animator::AdvanceAnimation(float scaledDelta, float unscaledDelta) {
    const float delta = ClipDelta(scaledDelta, unscaledDelta);
    // Leaving here keeps rewritten_ set, so a request made while time stands still is honoured
    // when it moves again.
    if (delta <= 0.0f || !EnsureController()) return;

    const int value = GetInteger(controller_->parameter);
    int wanted = IndexOf(value);
    if (wanted < 0) {
        if (std::find(unknownValuesLogged_.begin(), unknownValuesLogged_.end(), value) ==
            unknownValuesLogged_.end()) {
            unknownValuesLogged_.push_back(value);
            Log::Warning(Describe(), ": no state for ", controller_->parameter, " = ", value,
                         "; the current state goes on");
        }
        wanted = current_;
    }
    const bool locked = current_ >= 0 && controller_->states[current_].playToEnd && playback_.playing();
    if (wanted >= 0 && !locked && (wanted != current_ || (rewritten_ && playback_.finished()))) {
        EnterState(wanted, current_ >= 0 ? controller_->FadeInto(controller_->states[wanted]) : 0.0f);
    }
    // Cleared even if nothing was entered: setting the same value again in mid-clip does not queue
    // a replay.
    rewritten_ = false;
    if (current_ < 0) return;

    const bool moved = playback_.Advance(delta, fired_);
    float weight = 1.0f;
    if (fadeLength_ > 0.0f) {
        // With a fade of 0.5 s and steps of 0.125 s the weights are 0.25, 0.5, 0.75 and 1; at 1
        // the fade ends.
        fadeElapsed_ += delta;
        weight = std::min(1.0f, fadeElapsed_ / fadeLength_);
        if (weight >= 1.0f) fadeLength_ = 0.0f;
    }
    if (moved) states_[current_].binding.Apply(playback_.time(), weight);
    // Handlers run after rewritten_ was cleared, so a parameter set from an event counts at the
    // next advance.
    FireEvents(playback_, fired_);
}

void Animator::Register(ComponentFactory& factory) {
    factory.Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("parameter", &Animator::parameter)
        .Field("values", &Animator::values)
        .Field("clips", &Animator::clips)
        .Field("defaultValue", &Animator::defaultValue)
        .Field("crossFade", &Animator::crossFade)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Handler("SetParameter", &Animator::SetParameter);
}

}  // namespace Zarno
