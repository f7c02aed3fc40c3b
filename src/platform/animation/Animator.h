#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipBinding.h"
#include "platform/core/References.h"

namespace Zarno {

class ComponentFactory;

// Plays the clip that the value of an integer parameter selects. The states come from a controller file
// (`controller`, assets/animators/*.json) or, when that is empty, from the inline fields: `values[i]`
// selects `clips[i]`. Each frame, before advancing, a parameter value that selects another state
// switches to it (blending over the state's cross-fade time); a value that selects no state keeps the
// current one (logged once per value). A clip that does not loop holds its last pose at its end and
// plays again from the start when the parameter is set to its value again. A state marked playToEnd
// plays to its end before any switch. While the effective speed is 0 nothing happens at all: no switch,
// no pose, no events. Disabling the animator forgets its state (not its parameters); on enabling it
// starts the selected state from the beginning.
class Animator : public AnimatedComponent {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    AssetRef controller;
    std::string parameter = "animation";
    std::vector<int> values;
    std::vector<AssetRef> clips;
    int defaultValue = 0;
    float crossFade = 0.0f;  // seconds

    void SetInteger(std::string_view name, int value);
    // 0 for a parameter never set (the driving parameter starts at the controller's default).
    int GetInteger(std::string_view name) const;
    // Sets the controller's driving parameter (a handler for clips, buttons and the console).
    void SetParameter(int value);

    bool HasState() const { return current_ >= 0; }
    // The value of the playing state, or INT_MIN when none plays.
    int CurrentStateValue() const;
    // The playing clip's name, or "".
    std::string CurrentClipName() const;
    // Seconds into the playing clip's current pass.
    float CurrentTime() const { return playback_.time(); }
    bool IsInTransition() const { return fadeLength_ > 0.0f; }
    // A clip is playing and (for one that does not loop) has not reached its end.
    bool IsPlaying() const { return playback_.playing(); }
    // The driving parameter's name once the controller is read (else the inline field).
    const std::string& DrivingParameter() const;

    // Reads the controller's files ahead (ReadAhead) as the object comes alive.
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;

private:
    struct StateRuntime {
        std::shared_ptr<const AnimationClip> clip;
        ClipBinding binding;
        bool bound = false;
    };

    bool EnsureController();
    // Reads the controller and clips the fields name into the library, with the scene's load, so that
    // the first frame of play does not parse files; the states are still made from the fields as they
    // are at the first frame (EnsureController), which may have changed since.
    void ReadAhead();
    int IndexOf(int value) const;
    void EnterState(int index, float fade);

    std::shared_ptr<const AnimatorController> controller_;
    bool loaded_ = false;
    std::vector<StateRuntime> states_;
    int current_ = -1;
    ClipPlayback playback_;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool rewritten_ = false;  // the driving parameter was set since the last advance
    std::vector<std::pair<std::string, int>> parameters_;
    std::vector<int> unknownValuesLogged_;
};

}  // namespace Zarno
