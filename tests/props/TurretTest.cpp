#include <gtest/gtest.h>

#include <vector>

#include "enemies/ZarnoShootObject.h"
#include "enemies/ZarnoShootingBall.h"
#include "props/PropFixture.h"

namespace Fendrik {
namespace {

using Test::Near;
using Zarno::GameObject;
using Zarno::Vec3;

// A turret at (1, 2, 3) firing copies of a 1 kg projectile without a collider (so that the four
// shots of a volley, which start at the same point, do not push each other apart).
class PropTurret : public Test::PropArena {
protected:
    ZarnoShootingBall* Turret(Vec3 euler, float upAngle, float interval = 1000.0f, bool withBody = true) {
        ZarnoShootingBall* turret = nullptr;
        Build([&] {
            GameObject* shot = Prototype("shot");
            if (withBody) Body(shot);
            shot->AddComponent<ZarnoShootObject>()->cleanupDelay = 100.0f;
            GameObject* o = Object("turret", Vec3(1, 2, 3));
            o->SetEulerAngles(euler);
            turret = o->AddComponent<ZarnoShootingBall>();
            turret->shootObject = TemplateOf(shot);
            turret->shootForce = 100.0f;
            turret->shootInterval = interval;
            turret->upAngle = upAngle;
        });
        return turret;
    }
    // The live shots, in the order they were fired.
    std::vector<GameObject*> Shots() const {
        std::vector<GameObject*> out;
        for (ZarnoShootObject* s : engine_.FindAll<ZarnoShootObject>()) out.push_back(&s->object());
        return out;
    }
};

struct VolleyCase {
    const char* name;
    Vec3 turretEuler;
    float upAngle;
    Vec3 directions[4];  // of the shots at 0, 90, 180 and 270 degrees
};

void PrintTo(const VolleyCase& c, std::ostream* out) {
    *out << c.name;
}

class PropTurretVolley : public PropTurret, public ::testing::WithParamInterface<VolleyCase> {};

// sin 15° = 0.258819, cos 15° = 0.965926.
const VolleyCase kVolleys[] = {
    {"Upright",
     {0, 0, 0},
     -15,
     {{0, 0.258819f, 0.965926f},
      {0.965926f, 0.258819f, 0},
      {0, 0.258819f, -0.965926f},
      {-0.965926f, 0.258819f, 0}}},
    {"TurnedQuarter",
     {0, 90, 0},
     -15,
     {{0, 0.258819f, 0.965926f},
      {0.965926f, 0.258819f, 0},
      {0, 0.258819f, -0.965926f},
      {-0.965926f, 0.258819f, 0}}},
    {"TiltedAndRolled",
     {30, 200, -10},
     -15,
     {{0, 0.258819f, 0.965926f},
      {0.965926f, 0.258819f, 0},
      {0, 0.258819f, -0.965926f},
      {-0.965926f, 0.258819f, 0}}},
    // A positive elevation aims below the horizon: sin 30° = 0.5, cos 30° = 0.866025.
    {"AimedDown",
     {0, 45, 0},
     30,
     {{0, -0.5f, 0.866025f}, {0.866025f, -0.5f, 0}, {0, -0.5f, -0.866025f}, {-0.866025f, -0.5f, 0}}},
};

// Four shots leave the turret's position at 0, 90, 180 and 270 degrees of the world whatever the
// turret's own rotation, each pushed by shootForce over one physics step: 100 N × 0.02 s ÷ 1 kg = 2 m/s.
TEST_P(PropTurretVolley, FourShotsAlongTheWorldAxesWhateverTheTurretsRotation) {
    const VolleyCase& c = GetParam();
    ZarnoShootingBall* turret = Turret(c.turretEuler, c.upAngle);
    Frames(1);
    ASSERT_TRUE(Shots().empty()) << "no volley before the interval has passed";
    turret->shoot();
    EXPECT_FLOAT_EQ(turret->lastShootTime, static_cast<float>(engine_.time().GameTime()));
    const std::vector<GameObject*> shots = Shots();
    ASSERT_EQ(shots.size(), 4u);
    for (GameObject* s : shots) EXPECT_TRUE(Near(s->position(), Vec3(1, 2, 3))) << "from the turret";
    Steps(1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i * 90);
        EXPECT_TRUE(
            Near(shots[i]->GetComponent<Zarno::RigidBody>()->Velocity(), c.directions[i] * 2.0f, 1e-3f));
    }
}

INSTANTIATE_TEST_SUITE_P(TurretRotations, PropTurretVolley, ::testing::ValuesIn(kVolleys),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy keeps the template's rotation and turns about its own right axis by upAngle, then about
// its own up axis by the shot's angle: the model is laid out in its template, the flight is the
// world's.
TEST_F(PropTurret, ACopyTurnsAboutItsOwnAxesFromTheTemplatesRotation) {
    ZarnoShootingBall* turret = Turret({0, 0, 0}, -15);
    GameObject* prototype = turret->shootObject.root.Get();
    struct Case {
        Vec3 templateEuler;
        float angle;
        Vec3 forward;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {0, 0.258819f, 0.965926f}},  // nose raised with the flight
        {{0, 0, 0}, 90, {1, 0, 0}},                 // raised about its own right axis first: level nose
        {{0, 90, 0}, 0, {0.965926f, 0.258819f, 0}},
    };
    for (const Case& c : cases) {
        prototype->SetEulerAngles(c.templateEuler);
        GameObject* shot = turret->shootAt(c.angle);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Near(shot->forward(), c.forward)) << "angle " << c.angle;
    }
}

// The interval is measured in game time from the last volley, in and out of play; an interval of 0
// fires every frame.
TEST_F(PropTurret, FiresEveryIntervalOfGameTimeInAndOutOfPlay) {
    play_->playing = false;
    Turret({0, 0, 0}, -15, 0.56f);
    // Frames of 1/60 s: game time first exceeds 0.56 at frame 34 (0.5667 s), then 0.5667 + 0.56 at
    // frame 68 (1.1333 s) and 1.1333 + 0.56 at frame 102; the next is due after 2 s.
    Frames(33);
    EXPECT_EQ(Shots().size(), 0u);
    Frames(1);
    EXPECT_EQ(Shots().size(), 4u);
    Frames(33);
    EXPECT_EQ(Shots().size(), 4u);
    Frames(1);
    EXPECT_EQ(Shots().size(), 8u);
    Frames(120 - 68);
    EXPECT_EQ(Shots().size(), 12u);
}

TEST_F(PropTurret, AnIntervalOfZeroFiresAVolleyEveryFrame) {
    Turret({0, 0, 0}, -15, 0.0f);
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        EXPECT_EQ(Shots().size(), static_cast<std::size_t>(4 * frame));
    }
}

// Bad content: the shots still leave (the ball reacts to their tag), unpushed, and the turret says so
// once.
TEST_F(PropTurret, AProjectileWithoutABodyIsFiredUnpushedAndReportedOnce) {
    Zarno::LogCapture log;
    Turret({0, 0, 0}, -15, 0.0f, /*withBody=*/false);
    Frames(3);
    EXPECT_EQ(Shots().size(), 12u);
    EXPECT_TRUE(Near(Shots().front()->position(), Vec3(1, 2, 3)));
    EXPECT_EQ(log.Count(Zarno::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Warning, "has no RigidBody"));
}

}  // namespace
}  // namespace Fendrik
