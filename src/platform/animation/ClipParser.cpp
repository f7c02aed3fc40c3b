/*
 * Turns the JSON text of a clip into an AnimationClip, or into one message that names the file and
 * the place of the first problem. Parse walks the top-level keys and hands each track to
 * ParseTrack and each event to ParseEvent; the helpers pass down the JSON path so far for use in
 * messages. A problem found at any depth goes through Fail, whose exception Parse catches, so no
 * half-read clip gets out. Components and fields are known here by name only; whether they exist
 * and fit is settled later by ClipBinding::Bind.
 */
#include "platform/animation/ClipParser.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Math.h"

namespace Zarno {
namespace {

using nlohmann::json;

// Thrown only inside this file and caught in Parse: it carries the first problem out of the nesting.
struct ParseFailure {
    // JSON path such as tracks[0].keys[2].t, or empty when the whole document is meant.
    std::string where;
    std::string what;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ParseFailure{where, what};
}

// Join of tracks[2] and path gives tracks[2].path; at the top level the key stands alone without a
// dot.
std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string Index(const std::string& where, std::size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

float Number(const json& j, const std::string& where) {
    // Checked before the get, because on a wrong type the JSON library throws its own exception,
    // which Parse does not catch.
    if (!j.is_number()) Fail(where, "expected a number, got " + FieldCodec::Describe(j));
    return j.get<float>();
}

// Axis and color names share the same numbers, so position.g means the y axis. The result for
// other names is negative, which channelFrom treats as an error.
int ChannelOf(const std::string& name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    return -2;
}

// Splits the text at its dots and fills in the target: Image.color.a becomes component type Image,
// field name color and channel 3, while position.y becomes target Position with channel 1.
void ParseProperty(const std::string& text, ClipTrack& track, const std::string& where) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A leading, trailing or doubled dot leaves an empty part, as does empty text, so parts[0]
    // below is a real word.
    for (const std::string& p : parts) {
        if (p.empty())
            Fail(where,
                 "expected a property such as \"position\" or \"Image.color.a\", got \"" + text + "\"");
    }
    track.property = text;
    const std::string& head = parts[0];
    // Reads the channel from part i, which must be the last one: position.x.y has one part too
    // many and fails. With no such part, track.channel is left as it was and the track drives the
    // whole value.
    auto channelFrom = [&](std::size_t i) {
        if (parts.size() <= i) return;
        const int c = parts.size() == i + 1 ? ChannelOf(parts[i]) : -2;
        if (c < 0)
            Fail(where, "expected one channel (x, y, z, w or r, g, b, a) after \"" + parts[i - 1] +
                            "\", got \"" + text + "\"");
        track.channel = c;
    };
    if (head == "position" || head == "scale") {
        track.target = head == "position" ? TrackProperty::Position : TrackProperty::Scale;
        channelFrom(1);
        if (track.channel > 2) Fail(where, "a vector3 has channels x, y and z only");
    } else if (head == "rotation" || head == "active") {
        track.target = head == "rotation" ? TrackProperty::Rotation : TrackProperty::Active;
        if (parts.size() > 1) Fail(where, "\"" + head + "\" takes no channel");
    } else {
        // One unknown word cannot name both a component and a field, so a bare misspelling of
        // position is caught here; followed by .x it passes as a field track and is reported at
        // binding instead.
        if (parts.size() < 2) {
            Fail(where,
                 "expected position, rotation, scale, active or Component.field, got \"" + text + "\"");
        }
        track.target = TrackProperty::Field;
        track.componentType = parts[0];
        track.fieldName = parts[1];
        channelFrom(2);
    }
}

// A key value and its number of channels.
int ParseValue(const json& v, TrackValue& out, const std::string& where) {
    out = TrackValue{};
    if (v.is_boolean()) {
        out[0] = v.get<bool>() ? 1.0f : 0.0f;
        return 1;
    }
    if (v.is_number()) {
        out[0] = v.get<float>();
        return 1;
    }
    // Text counts as four channels even as #RRGGBB, so one track cannot mix it with [r, g, b]
    // keys.
    if (v.is_string()) {
        Color c;
        if (!c.FromHex(v.get<std::string>().c_str())) {
            Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + FieldCodec::Describe(v));
        }
        out = {c.r, c.g, c.b, c.a};
        return 4;
    }
    if (v.is_array() && v.size() >= 2 && v.size() <= 4) {
        for (std::size_t i = 0; i < v.size(); ++i) out[i] = Number(v[i], Index(where, i));
        return static_cast<int>(v.size());
    }
    Fail(where,
         "expected a number, a bool, an array of 2 to 4 numbers or a colour, got " + FieldCodec::Describe(v));
}

// Runs after the keys are read, when the dimension is known. A position.y track with [0, 1, 0]
// keys fails the first test, as a channel takes one number.
void CheckDimension(const ClipTrack& t, const std::string& where) {
    const int d = t.dimension;
    const std::string got = "keys of " + std::to_string(d) + " value" + (d == 1 ? "" : "s");
    if (t.channel >= 0 && d != 1) Fail(where, "a single channel takes one number per key, got " + got);
    switch (t.target) {
        case TrackProperty::Position:
        case TrackProperty::Scale:
            if (t.channel < 0 && d != 3) Fail(where, "expected [x, y, z] keys, got " + got);
            break;
        case TrackProperty::Rotation:
            if (d != 3 && d != 4) {
                Fail(where, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], got " + got);
            }
            break;
        case TrackProperty::Active:
            if (d != 1) Fail(where, "expected true or false keys, got " + got);
            break;
        // The kind of the field is not known until the clip is bound to an object.
        case TrackProperty::Field:
            break;
    }
}

ClipTrack ParseTrack(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected a track object, got " + FieldCodec::Describe(j));
    ClipTrack track;
    if (auto it = j.find("path"); it != j.end()) {
        if (!it->is_string())
            Fail(Join(where, "path"), "expected a child path, got " + FieldCodec::Describe(*it));
        track.path = it->get<std::string>();
    }
    auto prop = j.find("property");
    if (prop == j.end() || !prop->is_string()) {
        Fail(Join(where, "property"), "expected a property name such as \"position\"");
    }
    ParseProperty(prop->get<std::string>(), track, Join(where, "property"));
    if (auto it = j.find("interpolation"); it != j.end()) {
        const std::string mode = it->is_string() ? it->get<std::string>() : "";
        if (mode == "linear") {
            track.interpolation = Interpolation::Linear;
        } else if (mode == "step") {
            track.interpolation = Interpolation::Step;
        } else {
            Fail(Join(where, "interpolation"),
                 "expected \"linear\" or \"step\", got " + FieldCodec::Describe(*it));
        }
    }
    // Overrides the mode given in the file, since an active flag has no values in between.
    if (track.target == TrackProperty::Active) track.interpolation = Interpolation::Step;
    const std::string keysAt = Join(where, "keys");
    auto keys = j.find("keys");
    // At least one key is needed: the first sets the dimension, and Parse takes the last one's
    // time for the clip's length.
    if (keys == j.end() || !keys->is_array() || keys->empty()) {
        Fail(keysAt, "expected a non-empty list of keys {\"t\": seconds, \"v\": value}");
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json& k = (*keys)[i];
        const std::string at = Index(keysAt, i);
        if (!k.is_object() || !k.contains("t") || !k.contains("v")) {
            Fail(at, "expected a key {\"t\": seconds, \"v\": value}, got " + FieldCodec::Describe(k));
        }
        ClipKey key;
        key.time = Number(k["t"], Join(at, "t"));
        if (key.time < 0.0f) Fail(Join(at, "t"), "expected a time of 0 or more seconds");
        // Equal times are accepted: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at the third key.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            Fail(Join(at, "t"), "keys must be in time order; this one comes before the previous key");
        }
        const int d = ParseValue(k["v"], key.value, Join(at, "v"));
        // The first key decides the dimension for the whole track, which the blending and writing
        // loops in ClipBinding rely on.
        if (i == 0) {
            track.dimension = d;
        } else if (d != track.dimension) {
            Fail(Join(at, "v"), "expected " + std::to_string(track.dimension) +
                                    " value(s) like the first key, got " + std::to_string(d));
        }
        track.keys.push_back(key);
    }
    CheckDimension(track, keysAt);
    // Scales each quaternion to length 1: [0, 0, 0, 2] becomes [0, 0, 0, 1]. One with a length
    // near 0 has no direction to keep and cannot be divided by it.
    if (track.target == TrackProperty::Rotation && track.dimension == 4) {
        for (std::size_t i = 0; i < track.keys.size(); ++i) {
            TrackValue& v = track.keys[i].value;
            const Quat q(v[3], v[0], v[1], v[2]);
            const float len = glm::length(q);
            if (!(len > 1e-6f)) Fail(Index(keysAt, i) + ".v", "expected a non-zero quaternion");
            v = {q.x / len, q.y / len, q.z / len, q.w / len};
        }
    }
    return track;
}

ClipEvent ParseEvent(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an event object, got " + FieldCodec::Describe(j));
    ClipEvent e;
    auto time = j.find("time");
    if (time == j.end()) Fail(Join(where, "time"), "expected the event's time in seconds");
    e.time = Number(*time, Join(where, "time"));
    if (e.time < 0.0f) Fail(Join(where, "time"), "expected a time of 0 or more seconds");
    auto fn = j.find("function");
    if (fn == j.end() || !fn->is_string() || fn->get<std::string>().empty()) {
        Fail(Join(where, "function"), "expected the name of a handler");
    }
    e.function = fn->get<std::string>();
    if (auto arg = j.find("arg"); arg != j.end() && !arg->is_null()) {
        e.hasArg = true;
        // Must precede the is_number test, which is true for integers as well.
        if (arg->is_number_integer()) {
            const auto v = arg->get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) Fail(Join(where, "arg"), "expected a 32-bit integer");
            e.arg.kind = ArgKind::Int;
            e.arg.intValue = static_cast<int>(v);
            e.arg.floatValue = static_cast<float>(v);
        } else if (arg->is_number()) {
            e.arg.kind = ArgKind::Float;
            e.arg.floatValue = arg->get<float>();
            // Both number forms are filled: an arg of 3 gives 3 and 3.0, and one of 2.7 gives 2.7
            // and, cut towards zero, 2.
            e.arg.intValue = static_cast<int>(e.arg.floatValue);
        } else if (arg->is_string()) {
            e.arg.kind = ArgKind::String;
            e.arg.stringValue = arg->get<std::string>();
        } else {
            Fail(Join(where, "arg"), "expected a number or a text, got " + FieldCodec::Describe(*arg));
        }
    }
    return e;
}

}  // namespace

std::shared_ptr<AnimationClip> ClipParser::Parse(std::string_view text, const std::string& assetPath,
                                                 std::string& error) {
    const std::string file = "assets/" + assetPath;
    json root;
    if (!JsonReader::Parse(text, root, error)) {
        error = file + ": " + error;
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->path = assetPath;
    // clips/monster-idle.json gives the name monster-idle, unless the file sets its own below.
    clip->name = std::filesystem::path(assetPath).stem().string();
    try {
        if (!root.is_object()) Fail("", "expected a clip object with \"tracks\" and \"events\"");
        // A misspelt key such as lenght stops the load instead of being passed over. Only the top
        // level is checked in this way; unknown keys inside tracks and events are ignored.
        for (const auto& [key, value] : root.items()) {
            if (key != "name" && key != "loop" && key != "length" && key != "tracks" && key != "events") {
                Fail(key, "unknown key (expected name, loop, length, tracks or events)");
            }
            (void)value;
        }
        if (auto it = root.find("name"); it != root.end()) {
            if (!it->is_string() || it->get<std::string>().empty()) Fail("name", "expected the clip's name");
            clip->name = it->get<std::string>();
        }
        if (auto it = root.find("loop"); it != root.end()) {
            if (!it->is_boolean()) Fail("loop", "expected bool, got " + FieldCodec::Describe(*it));
            clip->loop = it->get<bool>();
        }
        float last = 0.0f;
        if (auto it = root.find("tracks"); it != root.end()) {
            if (!it->is_array()) Fail("tracks", "expected a list of tracks");
            for (std::size_t i = 0; i < it->size(); ++i) {
                clip->tracks.push_back(ParseTrack((*it)[i], Index("tracks", i)));
                // Keys are in time order, so the last one is the latest; events are not sorted
                // yet, so each of them is compared.
                last = std::max(last, clip->tracks.back().keys.back().time);
            }
        }
        if (auto it = root.find("events"); it != root.end()) {
            if (!it->is_array()) Fail("events", "expected a list of events");
            for (std::size_t i = 0; i < it->size(); ++i) {
                clip->events.push_back(ParseEvent((*it)[i], Index("events", i)));
                last = std::max(last, clip->events.back().time);
            }
        }
        // Without a given length the clip ends at its latest key or event: keys up to 1.2 and an
        // event at 1.5 give 1.5, and with neither it is 0.
        clip->length = last;
        if (auto it = root.find("length"); it != root.end()) {
            clip->length = Number(*it, "length");
            if (clip->length < 0.0f) Fail("length", "expected 0 or more seconds");
            // An event exactly at the end is accepted. This runs before the sort, so the index in
            // the message is the event's place in the file.
            for (std::size_t i = 0; i < clip->events.size(); ++i) {
                if (clip->events[i].time > clip->length) {
                    Fail(Index("events", i) + ".time",
                         "the event comes after the clip's length and would never fire");
                }
            }
        }
    } catch (const ParseFailure& f) {
        error = file + ": " + (f.where.empty() ? "" : f.where + ": ") + f.what;
        return nullptr;
    }
    // Stable, so events with the same time keep the order they have in the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace Zarno
