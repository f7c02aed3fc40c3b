#pragma once

#include <string_view>

namespace Zarno {

// How the two sides' values of a contact combine. When the sides ask for different rules, the higher
// one in this order wins: Average < Minimum < Multiply < Maximum.
enum class CombineMode { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// The surface of a collider: friction, rolling friction and bounciness with their combine rules.
// Colliders mirror it in their fields (friction, rollingFriction, bounciness, frictionCombine,
// bounceCombine).
struct PhysicsMaterial {
    float friction = 0.6f;  // Coulomb coefficient, >= 0
    // Resistance to rolling, m (the lever of the normal force that brakes a roll, Bullet's rolling
    // friction), >= 0. A ball of radius r rolling on it slows by about 5/7 × g × rollingFriction / r,
    // whatever its speed: deep sand. Combined by the friction's rule.
    float rollingFriction = 0.0f;
    float bounciness = 0.0f;  // restitution, 0 (no bounce) to 1 (keeps its speed)
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;

    static float Combine(float a, CombineMode modeA, float b, CombineMode modeB);
    static float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
        return Combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
    }
    static float CombinedRollingFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
        return Combine(a.rollingFriction, a.frictionCombine, b.rollingFriction, b.frictionCombine);
    }
    static float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
        return Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    }
    // "Average", "Minimum", "Multiply" or "Maximum" (case as written); false on anything else.
    static bool ParseCombine(std::string_view text, CombineMode& out);
};

}  // namespace Zarno
