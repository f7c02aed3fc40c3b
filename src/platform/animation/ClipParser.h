#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace Zarno {

// Reads the clip file format (assets/clips/*.json):
//   {"name": "pop-in", "loop": false, "length": 0.25,
//    "tracks": [{"path": "Panel", "property": "scale", "interpolation": "linear",
//                "keys": [{"t": 0, "v": [0.6, 0.6, 0.6]}, {"t": 0.25, "v": [1, 1, 1]}]}],
//    "events": [{"time": 0.25, "function": "OnShown", "arg": 1}]}
// Properties: "position", "rotation", "scale" (optionally one channel: "position.y"), "active", and
// component fields "Type.field" (optionally one channel: "Image.color.a"). Values: a number, a bool, an
// array of 2 to 4 numbers, or a colour "#RRGGBB[AA]". "length" defaults to the last key or event time.
class ClipParser {
public:
    // The clip, or nullptr with `error` = "<file>: <json path>: <what was expected>". `assetPath` is the
    // path under the asset root ("clips/x.json"); messages show it as "assets/clips/x.json".
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, const std::string& assetPath,
                                                std::string& error);
};

}  // namespace Zarno
