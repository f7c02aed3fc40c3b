#pragma once

#include <functional>
#include <memory>
#include <string>

#include "enemies/EnemyComponents.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationGeometry.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/RenderComponents.h"
#include "play/LevelPlayState.h"
#include "play/PlayComponents.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik::Test {

using Zarno::GameObject;
using Zarno::Vec3;

// Stands in for the level scene: whether the level is in play.
class PlayState : public Zarno::Component, public LevelPlayState {
public:
    bool playing = true;
    bool IsLevelPlaying() const override { return playing; }
};

// A headless arena with physics (gravity off unless a test turns it on), navigation, a silent audio
// system that lists what it plays, and a level in play. Objects are built in code.
class PropArena : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        Zarno::RegisterPhysicsComponents(engine_.factory());
        Zarno::RegisterNavigationComponents(engine_.factory());
        Zarno::RegisterAnimationComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        Zarno::RegisterRenderComponents(engine_.factory());
        RegisterPlayComponents(engine_.factory());
        RegisterEnemyComponents(engine_.factory());
        Zarno::PhysicsSettings physics;
        physics.gravity = Vec3(0.0f);
        physics_ = engine_.AddSystem(std::make_unique<Zarno::PhysicsWorld>(physics));
        nav_ = engine_.AddSystem(std::make_unique<Zarno::NavigationSystem>());
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        Build([&] { play_ = engine_.CreateObject("Level")->AddComponent<PlayState>(); });
    }

    // Runs `make` with creation steps held back until it returns, so that fields set there are in
    // place when the components are created.
    void Build(const std::function<void()>& make) {
        engine_.BeginConstruction();
        make();
        engine_.EndConstruction();
    }
    GameObject* Object(const char* name, Vec3 at = Vec3(0.0f), GameObject* parent = nullptr) {
        GameObject* o = engine_.CreateObject(name, parent);
        o->SetPosition(at);
        return o;
    }
    // A prototype for copies made at run time, held inactive beside the loaded templates.
    GameObject* Prototype(const char* name) { return engine_.CreateObject(name, &engine_.templateHolder()); }
    static Zarno::TemplateRef TemplateOf(GameObject* prototype) {
        Zarno::TemplateRef t;
        t.path = std::string("templates/test/") + prototype->name() + ".json";
        t.root = prototype->handle();
        return t;
    }
    // A body of `mass` kg with no collider, or with a sphere of `radius` m.
    static Zarno::RigidBody* Body(GameObject* o, float mass = 1.0f, float radius = 0.0f) {
        auto* body = o->AddComponent<Zarno::RigidBody>();
        body->mass = mass;
        if (radius > 0.0f) o->AddComponent<Zarno::SphereCollider>()->radius = radius;
        return body;
    }
    static Zarno::SphereCollider* Trigger(GameObject* o, float radius) {
        auto* t = o->AddComponent<Zarno::SphereCollider>();
        t->radius = radius;
        t->isTrigger = true;
        return t;
    }
    // Flat walkable ground of width × depth metres centred on the origin, top face at y = 0.
    void NavGround(float width, float depth) {
        GameObject* g = Object("navGround", Vec3(0, -0.5f, 0));
        g->AddComponent<Zarno::NavigationGeometry>()->size = Vec3(width, 1.0f, depth);
    }
    // Runs frames until `n` more physics steps have been taken.
    void Steps(int n) {
        const std::uint64_t until = engine_.time().PhysicsSteps() + static_cast<std::uint64_t>(n);
        while (engine_.time().PhysicsSteps() < until) engine_.RunFrame();
    }

    Zarno::PhysicsWorld* physics_ = nullptr;
    Zarno::NavigationSystem* nav_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
    PlayState* play_ = nullptr;
};

// Vectors equal within `tolerance` in every component, printed when not.
inline ::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ") within " << tolerance;
}

}  // namespace Fendrik::Test
