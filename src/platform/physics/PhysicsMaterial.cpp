/*
 * Merges the surface values of two touching colliders into one number and turns rule names into
 * combine modes.
 */
#include "platform/physics/PhysicsMaterial.h"

#include <algorithm>
#include <utility>

namespace Zarno {

float PhysicsMaterial::Combine(float a, CombineMode modeA, float b, CombineMode modeB) {
    // The enum's numeric order is the precedence: 0.6 with Average against 0.5 with Multiply picks
    // Multiply and gives 0.3.
    switch (std::max(modeA, modeB)) {
        case CombineMode::Average:
            return 0.5f * (a + b);
        case CombineMode::Minimum:
            return std::min(a, b);
        case CombineMode::Multiply:
            return a * b;
        case CombineMode::Maximum:
            return std::max(a, b);
    }
    // Reached only when a mode holds a number outside the enum.
    return 0.5f * (a + b);
}

bool PhysicsMaterial::ParseCombine(std::string_view text, CombineMode& out) {
    static constexpr std::pair<std::string_view, CombineMode> kNames[] = {
        {"Average", CombineMode::Average},
        {"Minimum", CombineMode::Minimum},
        {"Multiply", CombineMode::Multiply},
        {"Maximum", CombineMode::Maximum},
    };
    for (const auto& [name, mode] : kNames) {
        if (text == name) {
            out = mode;
            return true;
        }
    }
    // out keeps its old value when no name matches.
    return false;
}

}  // namespace Zarno
