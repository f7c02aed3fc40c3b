#pragma once

#include <string>

#include "enemies/MonsterEffectComponents.h"
#include "level/LevelPlayFixture.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"

namespace Fendrik::Test {

// The shipped monsters, clips, controllers and levels with the real ball, physics, navigation,
// animation and sound (LevelPlayFixture's engine and services, plus the crowd of the navigation mesh).
class MonsterFixture : public LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        RegisterMonsterEffectComponents(engine_.factory());
        engine_.AddSystem(std::make_unique<Zarno::NavigationSystem>(Zarno::NavQuerySettings{}));
    }

    // A copy of a shipped template at a place, turned `yaw` degrees about the vertical.
    Zarno::GameObject* Spawn(const std::string& templ, Zarno::Vec3 at, float yaw = 0.0f) {
        const Zarno::TemplateRef ref =
            static_cast<Zarno::SceneFileLoader*>(engine_.sceneLoader())->Template(templ);
        Zarno::GameObject* o = engine_.Instantiate(ref);
        if (o == nullptr) {
            PrintLog();
            return nullptr;
        }
        o->SetPosition(at);
        o->SetRotation(Zarno::FromEuler(Zarno::Vec3(0, yaw, 0)));
        return o;
    }
    // A flat slab of ground, its top at y = 0.
    void Ground() {
        engine_.BeginConstruction();
        Zarno::GameObject* g = engine_.CreateObject("Ground");
        g->SetTag("Ground");
        g->SetLocalPosition(Zarno::Vec3(0, -0.5f, 0));
        g->AddComponent<Zarno::BoxCollider>()->size = Zarno::Vec3(30, 1, 30);
        engine_.EndConstruction();
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const std::string& s : Sounds()) n += s == clip ? 1 : 0;
        return n;
    }
};

}  // namespace Fendrik::Test
