#include <gtest/gtest.h>

#include "enemies/ZarnoRotateVertical.h"
#include "enemies/ZarnoSatellite.h"
#include "props/PropFixture.h"

namespace Fendrik {
namespace {

using Test::Near;
using Zarno::GameObject;
using Zarno::Vec3;

class PropMotion : public Test::PropArena {
protected:
    ZarnoSatellite* Satellite(GameObject* centre, Vec3 at) {
        ZarnoSatellite* s = nullptr;
        Build([&] {
            s = Object("satellite", at)->AddComponent<ZarnoSatellite>();
            s->ball = centre->handle();
        });
        return s;
    }
};

// At 45°/s a satellite 2 m in front of its centre (+z) and 0.5 m above is at its right (+x) after
// 2 s and back after 8 s, at the same distance and height all along, turned as the centre is; in and
// out of play.
TEST_F(PropMotion, ASatelliteCirclesItsCentreOnceInEightSeconds) {
    play_->playing = false;
    GameObject* centre = nullptr;
    Build([&] {
        centre = Object("centre", Vec3(2, 1, 3));
        centre->SetEulerAngles(Vec3(0, 30, 10));
    });
    ZarnoSatellite* s = Satellite(centre, Vec3(2, 1.5f, 5));
    Simulate(2.0);
    EXPECT_TRUE(Near(s->object().position(), Vec3(4, 1.5f, 3), 1e-3f));
    EXPECT_LT(Zarno::AngleBetween(s->object().rotation(), centre->rotation()), 1e-2f);
    for (int quarter = 0; quarter < 3; ++quarter) {
        Simulate(2.0);
        const Vec3 offset = s->object().position() - centre->position();
        EXPECT_NEAR(glm::length(Zarno::Vec2(offset.x, offset.z)), 2.0f, 1e-3f);
        EXPECT_NEAR(offset.y, 0.5f, 1e-5f);
    }
    EXPECT_TRUE(Near(s->object().position(), Vec3(2, 1.5f, 5), 1e-3f)) << "a full circle in 8 s";
    // It keeps circling a centre that moves.
    centre->SetPosition(Vec3(-1, 0, 0));
    Simulate(2.0);
    EXPECT_TRUE(Near(s->object().position(), Vec3(1, 0.5f, 0), 1e-3f));
}

TEST_F(PropMotion, ASatelliteWhoseCentreIsGoneStaysWhereItIsAndSaysSoOnce) {
    GameObject* centre = nullptr;
    Build([&] { centre = Object("centre"); });
    ZarnoSatellite* s = Satellite(centre, Vec3(0, 0, 2));
    Simulate(1.0);
    Zarno::LogCapture log;
    engine_.Destroy(centre);
    Frames(1);
    const Vec3 at = s->object().position();
    Simulate(1.0);
    EXPECT_EQ(s->object().position(), at);
    EXPECT_EQ(log.Count(Zarno::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Warning, "its centre is not set or is gone"));
}

// The spin is about the world vertical, not the object's own up axis: an object rolled onto its side
// (its up axis along -x) keeps its forward axis level and turns it from +z to +x in a second at 90°/s.
TEST_F(PropMotion, ASpinIsAboutTheWorldVertical) {
    GameObject* o = nullptr;
    Build([&] {
        o = Object("bar");
        o->SetEulerAngles(Vec3(0, 0, 90));
        o->AddComponent<ZarnoRotateVertical>()->degreePerSecond = 90.0f;
    });
    ASSERT_TRUE(Near(o->up(), Vec3(-1, 0, 0)));
    play_->playing = false;
    Simulate(1.0);
    EXPECT_TRUE(Near(o->forward(), Vec3(1, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(o->up(), Vec3(0, 0, 1), 1e-3f)) << "its own up axis turned with it, level";
}

}  // namespace
}  // namespace Fendrik
