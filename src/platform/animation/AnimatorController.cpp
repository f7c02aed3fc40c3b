/*
 * Builds an AnimatorController from JSON text, checking the values before they are used. Parse
 * works from the top-level settings down to the states and stops at the first problem, so a caller
 * gets a complete controller or none. Keys left out keep the defaults of the class, and keys it
 * does not know are passed over. Find serves the uniqueness check here as well as the building of
 * inline controllers in Animator.
 */
#include "platform/animation/AnimatorController.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReader.h"

namespace Zarno {
namespace {

using nlohmann::json;

// 3.0 is a float to the JSON library and is refused, and so is 2147483648, one past the largest
// 32-bit int. On failure `out` keeps its value.
bool ReadInt(const json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<long long>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

const AnimatorController::State* AnimatorController::Find(int value) const {
    for (const State& s : states) {
        if (s.value == value) return &s;
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              const std::string& assetPath,
                                                              std::string& error) {
    const std::string file = "assets/" + assetPath;
    // For states[1].value the message is the file, that path and the text, joined by colons; a
    // problem with the whole document has no path part.
    auto fail = [&](const std::string& where, const std::string& what) {
        error = file + ": " + (where.empty() ? "" : where + ": ") + what;
        return nullptr;
    };
    json root;
    std::string notJson;
    if (!JsonReader::Parse(text, root, notJson)) return fail("", notJson);
    if (!root.is_object()) return fail("", "expected a controller object with \"states\"");
    auto out = std::make_shared<AnimatorController>();
    out->path = assetPath;
    if (auto it = root.find("parameter"); it != root.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            return fail("parameter", "expected the parameter's name");
        }
        out->parameter = it->get<std::string>();
    }
    if (auto it = root.find("default"); it != root.end() && !ReadInt(*it, out->defaultValue)) {
        return fail("default", "expected int, got " + FieldCodec::Describe(*it));
    }
    if (auto it = root.find("crossFade"); it != root.end()) {
        if (!it->is_number() || it->get<float>() < 0.0f) {
            return fail("crossFade", "expected 0 or more seconds, got " + FieldCodec::Describe(*it));
        }
        out->crossFade = it->get<float>();
    }
    auto states = root.find("states");
    if (states == root.end() || !states->is_array()) return fail("states", "expected a list of states");
    // An empty list is accepted; an animator then finds no state for any value.
    for (std::size_t i = 0; i < states->size(); ++i) {
        const json& s = (*states)[i];
        const std::string at = "states[" + std::to_string(i) + "]";
        if (!s.is_object()) return fail(at, "expected {\"value\": int, \"clip\": \"clips/x.json\"}");
        State state;
        // contains must come first, because the const operator[] of the JSON library may not be
        // used with a missing key.
        if (!s.contains("value") || !ReadInt(s["value"], state.value)) {
            return fail(at + ".value", "expected the parameter value (int) that selects this state");
        }
        if (!s.contains("clip") || !s["clip"].is_string() || s["clip"].get<std::string>().empty()) {
            return fail(at + ".clip", "expected the clip's asset path (\"clips/x.json\")");
        }
        state.clip = s["clip"].get<std::string>();
        // Left out, the state keeps -1 and FadeInto returns the controller's time; an explicit 0
        // switches at once even when the controller has 0.1.
        if (auto it = s.find("crossFade"); it != s.end()) {
            if (!it->is_number() || it->get<float>() < 0.0f) {
                return fail(at + ".crossFade",
                            "expected 0 or more seconds, got " + FieldCodec::Describe(*it));
            }
            state.crossFade = it->get<float>();
        }
        if (auto it = s.find("playToEnd"); it != s.end()) {
            if (!it->is_boolean())
                return fail(at + ".playToEnd", "expected bool, got " + FieldCodec::Describe(*it));
            state.playToEnd = it->get<bool>();
        }
        // Find returns the first match, so a second state with the same value could never be
        // selected.
        if (out->Find(state.value) != nullptr) {
            return fail(at + ".value", "another state already has the value " + std::to_string(state.value));
        }
        out->states.push_back(std::move(state));
    }
    return out;
}

}  // namespace Zarno
