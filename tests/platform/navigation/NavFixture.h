#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavigationGeometry.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/navigation/NavigationSystem.h"
#include "support/EngineFixture.h"

namespace Zarno::Test {

// A headless engine with the navigation system and helpers that lay out small arenas: ground boxes
// whose top is at y = 0, obstacle boxes standing on it, and agents.
class NavFixture : public EngineFixture {
public:
    NavFixture() {
        RegisterNavigationComponents(engine_.factory());
        nav_ = engine_.AddSystem(std::make_unique<NavigationSystem>());
    }

    // Ground of `width` (x) by `depth` (z) metres centred on (x, z), top face at y = 0.
    GameObject* Ground(float width, float depth, float x = 0.0f, float z = 0.0f) {
        GameObject* o = engine_.CreateObject("ground");
        o->SetPosition(Vec3(x, -0.5f, z));
        auto* g = o->AddComponent<NavigationGeometry>();
        g->size = Vec3(width, 1.0f, depth);
        return o;
    }
    // A box obstacle `size` standing on the ground at (x, z).
    GameObject* Obstacle(const Vec3& size, float x, float z, GameObject* parent = nullptr) {
        GameObject* o = engine_.CreateObject("obstacle", parent);
        o->SetPosition(Vec3(x, size.y * 0.5f, z));
        auto* g = o->AddComponent<NavigationGeometry>();
        g->kind = "obstacle";
        g->size = size;
        return o;
    }
    NavMeshAgent* Agent(const Vec3& at) {
        GameObject* o = engine_.CreateObject("agent");
        o->SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
    // Runs frames until the agent is within `distance` of `target` (horizontally) or `seconds` pass;
    // true when it got there.
    bool RunUntilNear(NavMeshAgent* agent, const Vec3& target, float distance, double seconds) {
        const int frames = static_cast<int>(seconds / static_cast<double>(engine_.settings().frameTime));
        for (int i = 0; i < frames; ++i) {
            if (Flat(agent->object().position() - target) <= distance) return true;
            engine_.RunFrame();
        }
        return Flat(agent->object().position() - target) <= distance;
    }
    static float Flat(const Vec3& v) { return glm::length(Vec2(v.x, v.z)); }
    Engine& engine() { return engine_; }

    NavigationSystem* nav_ = nullptr;
};

}  // namespace Zarno::Test
