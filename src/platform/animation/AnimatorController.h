#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarno {

// Maps the value of one integer parameter to a clip. Read from assets/animators/*.json:
//   {"parameter": "animation", "default": 1, "crossFade": 0.1,
//    "states": [{"value": 1, "clip": "clips/monster-idle.json"},
//               {"value": 3, "clip": "clips/monster-attack-a.json", "crossFade": 0.05,
//                "playToEnd": true}]}
// or built from an Animator's inline fields.
class AnimatorController {
public:
    struct State {
        int value = 0;
        std::string clip;      // asset path of the clip
        float crossFade = -1;  // seconds of blending into this state; negative: the controller's
        // Once entered, the clip plays to its end (one pass) before the parameter can switch away,
        // so a short action (a shot, a swing) is never cut off by the next frame's request.
        bool playToEnd = false;
    };

    std::string path;  // asset path, or "" for an inline controller
    std::string parameter = "animation";
    int defaultValue = 0;
    float crossFade = 0.0f;  // seconds; 0 switches at once
    std::vector<State> states;

    // The state for a parameter value, or nullptr.
    const State* Find(int value) const;
    // The blend time into `state`.
    float FadeInto(const State& state) const { return state.crossFade >= 0.0f ? state.crossFade : crossFade; }

    // The controller, or nullptr with `error` = "<file>: <json path>: <what was expected>".
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& assetPath,
                                                     std::string& error);
};

}  // namespace Zarno
