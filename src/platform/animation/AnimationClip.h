#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/TypeInfo.h"

namespace Zarno {

// What a track of a clip drives on its target object.
enum class TrackProperty {
    Position,  // local position (metres)
    Rotation,  // local rotation: keys of 3 values are Euler degrees, of 4 a quaternion (x, y, z, w)
    Scale,     // local scale
    Active,    // the object's own active flag (stepped)
    Field,     // a component field, through the component descriptions ("Image.color")
};

enum class Interpolation { Linear, Step };

// Up to four floats: one per channel of the value a track drives.
using TrackValue = std::array<float, 4>;

struct ClipKey {
    float time = 0.0f;  // seconds from the start of the clip
    TrackValue value{};
};

// One keyframed curve.
struct ClipTrack {
    std::string path;      // child path from the animated object ("Body/LeftLeg"); "" is the object itself
    std::string property;  // as written in the file, for messages
    TrackProperty target = TrackProperty::Position;
    std::string componentType;  // Field tracks: the registered type name ...
    std::string fieldName;      // ... and the field
    // A single channel of a vector or colour (0..3: x/y/z/w or r/g/b/a); -1 drives the whole value.
    int channel = -1;
    int dimension = 1;  // floats per key, the same in every key
    Interpolation interpolation = Interpolation::Linear;
    std::vector<ClipKey> keys;  // at least one, ordered by time

    // The value at `time`: held before the first key and after the last. Linear rotation tracks of
    // quaternions take the shorter arc; Euler tracks interpolate each angle, so 0 → 360 is one full turn.
    TrackValue Sample(float time) const;
};

// A handler call at a time of the clip, on the components of the animated object.
struct ClipEvent {
    float time = 0.0f;
    std::string function;
    bool hasArg = false;
    // Numbers fill both intValue and floatValue (the handler's argument kind picks one); kind is Int
    // for integers, Float otherwise, String for texts.
    HandlerArg arg;
};

// A keyframed animation read from assets/clips/*.json. Immutable once read; shared by every player.
class AnimationClip {
public:
    std::string name;     // the file's "name", else its file stem
    std::string path;     // asset path ("clips/x.json")
    float length = 0.0f;  // seconds; one pass runs from 0 to length
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // ordered by time, file order among equal times
};

}  // namespace Zarno
