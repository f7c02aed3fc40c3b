/*
 * Checks the motion components against their formulas, worked out a second time in the test. For
 * each component an expected placement starts equal to the real object's and is advanced once per
 * engine frame; after 150 frames the two must agree. Two more tests cover a paused game, where
 * nothing may move, and a random start angle, which must fall in its range and differ between
 * copies. All of it relies on one physics step per frame, since a component may do its work in
 * either.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MotionFixture.h"
#include "motion/MotionImageRotate.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Fendrik::Test {
namespace {

using Zarno::Quat;
using Zarno::Vec3;

// Frames of 0.02 s: one physics step a frame, so frame n and its step both read the game time n × 0.02.
class MotionFormulaTest : public MotionFixture {
protected:
    MotionFormulaTest() : MotionFixture(0.02f) {}
};

// What the object's local placement should be, advanced by the test from the formulas as written for
// the designers, independently of the components.
struct Placement {
    Vec3 position{0.0f};
    Quat rotation = Zarno::IdentityRotation();
    Vec3 scale{1.0f};
};

// One component with its fields and the test's own version of its motion. `start` is applied once
// before the first frame, `frame` after every engine frame.
struct FormulaCase {
    const char* type;
    nlohmann::json fields;
    // Advances the expectation by one frame (and its one physics step) at game time t; `toLocal` turns
    // a world-space move into the object's parent space.
    std::function<void(Placement&, double t, const Quat& toLocal)> frame;
    // Does nothing by default, so only a component that turns its object at the start has to
    // supply it.
    std::function<void(Placement&)> start = [](Placement&) {};
};

TEST_F(MotionFormulaTest, EveryFrameOrStepAddsItsFormulasIncrementInTheRightSpace) {
    const std::vector<FormulaCase> cases = {
        {"motionFloatObject",
         {{"angleShift", 0.3}, {"speed", 1.5}, {"swing", 2}, {"vertical", 0.01}, {"horizontal", 0.02}},
         [](Placement& p, double t, const Quat& toLocal) {
             // Swing × cos(speed × (angleShift + t + speed / 2)), in degrees. At t = 0.02 that is
             // 2 × cos(1.605), about -0.07 degrees. It is added to the rotation each frame, and
             // multiplying on the right turns the object about its own forward axis.
             const double angle = 2.0 * std::cos(1.5 * (0.3 + t + 0.5 * 1.5));
             p.rotation = p.rotation * Zarno::AngleAxis(float(angle), Zarno::Axis::Forward);
             const double wave = std::cos(t * 1.5);
             // The drift is along the world axes, so it has to be brought into the parent's space.
             // With the parent turned a quarter, a sideways move in the world appears along the
             // parent's y axis.
             p.position += toLocal * Vec3(float(0.02 * wave), float(0.01 * wave), 0.0f);
         }},
        {"motionOscillate",
         {{"speed", 2}, {"magnitude", 3}},
         [](Placement& p, double t, const Quat&) { p.position.y += float(3.0 * std::sin(t * 2.0) / 360.0); }},
        {"motionStretch",
         {{"speed", 2}, {"magnitude", 3}},
         [](Placement& p, double t, const Quat&) {
             // At t = 0.02 the change is 3 × sin(0.04) / 360, about 0.00033. The same amount is
             // added to x and y, whatever their size, and z stays as it is.
             const float change = float(3.0 * std::sin(t * 2.0) / 360.0);
             p.scale += Vec3(change, change, 0.0f);
         }},
        {"motionImageRotate",
         {{"startAngle", 30}, {"speed", 90}, {"direction", {0, 2, 0}}},
         [](Placement& p, double, const Quat&) {
             // The direction field has length 2 but the expected axis has length 1, so the length
             // must not affect the speed: 1.8 degrees a frame, 270 over the whole run, on top of
             // the 30 at the start.
             p.rotation = p.rotation * Zarno::AngleAxis(0.02f * 90.0f, Zarno::Axis::Up);
         },
         [](Placement& p) { p.rotation = p.rotation * Zarno::AngleAxis(30.0f, Zarno::Axis::Up); }},
    };
    // Under a parent turned a quarter about its forward axis, own, parent and world axes all differ.
    const Quat parentRotation = Zarno::FromEuler(Vec3(0.0f, 0.0f, 90.0f));
    const Quat toLocal = glm::inverse(parentRotation);
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.type);
        engine_.ResetScene("formulas");
        Zarno::GameObject* parent = engine_.CreateObject("Parent");
        parent->SetLocalRotation(parentRotation);
        Zarno::GameObject* o = engine_.CreateObject("Prop", parent);
        // Three different positions, uneven scales and a tilted rotation, so that a mix-up of axes
        // or spaces shows in the result.
        Placement expected{Vec3(1.0f, 2.0f, 3.0f), Zarno::FromEuler(Vec3(10.0f, 20.0f, 0.0f)),
                           Vec3(1.0f, 2.0f, 0.5f)};
        o->SetLocalPosition(expected.position);
        o->SetLocalRotation(expected.rotation);
        o->SetLocalScale(expected.scale);
        Add(o, c.type, c.fields);
        c.start(expected);
        // Read after the scene reset and added to every time below, so the expectation holds
        // whatever the clock shows when a case begins.
        const double t0 = engine_.time().GameTime();
        for (int n = 1; n <= 150; ++n) {
            Frames(1);
            // The time is computed from n instead of summed up, which keeps rounding from piling
            // up. Converting 0.02f, not writing 0.02, uses the same float value that the fixture
            // was given as frame time.
            c.frame(expected, t0 + n * double(0.02f), toLocal);
        }
        // Confirms one physics step per frame before the results are compared. Adding 0.5 before
        // the cast rounds to the nearest whole step: from t0 = 0 it is 150.5, cut to 150.
        ASSERT_EQ(engine_.time().PhysicsSteps(), std::uint64_t((t0 + 3.0) / 0.02 + 0.5));
        for (int i = 0; i < 3; ++i) {
            // The tolerance allows for the rounding of 150 small float additions.
            EXPECT_NEAR(o->localPosition()[i], expected.position[i], 1e-4f) << "position " << i;
            EXPECT_NEAR(o->localScale()[i], expected.scale[i], 1e-4f) << "scale " << i;
        }
        EXPECT_LT(Zarno::AngleBetween(o->localRotation(), expected.rotation), 0.05f);
    }
}

TEST_F(MotionFormulaTest, WhileTheGameIsPausedEveryPropStandsStill) {
    const std::vector<std::pair<const char*, nlohmann::json>> props = {
        {"motionFloatObject", {{"swing", 2}, {"vertical", 0.01}, {"horizontal", 0.02}}},
        {"motionOscillate", {{"magnitude", 3}}},
        {"motionStretch", {{"magnitude", 3}}},
        {"motionImageRotate", {{"speed", 90}, {"direction", {0, 1, 0}}}},
    };
    std::vector<Zarno::GameObject*> objects;
    for (const auto& [type, fields] : props) {
        objects.push_back(engine_.CreateObject(type));
        Add(objects.back(), type, fields);
    }
    // Gets the props moving first, so standing still later is an effect of the pause.
    Frames(10);
    engine_.time().SetTimeScale(0.0f);
    // One frame passes between setting the time scale and taking the snapshot, so a last move in
    // that frame would not count against the pause.
    Frames(1);
    std::vector<Placement> paused;
    for (Zarno::GameObject* o : objects)
        paused.push_back({o->localPosition(), o->localRotation(), o->localScale()});
    Frames(60);
    // `objects`, `props` and `paused` were filled in the same order and share the index. The
    // comparison is exact, since a paused prop may not drift even by a rounding error.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(props[i].first);
        EXPECT_EQ(objects[i]->localPosition(), paused[i].position);
        EXPECT_EQ(objects[i]->localRotation(), paused[i].rotation);
        EXPECT_EQ(objects[i]->localScale(), paused[i].scale);
    }
}

TEST_F(MotionFormulaTest, ARandomStartAngleIsDrawnFromItsRangeAndTurnsTheObjectOnce) {
    std::vector<float> angles;
    for (int i = 0; i < 20; ++i) {
        Zarno::GameObject* o = engine_.CreateObject("Sign");
        // The component writes the angle it drew back into startAngle, which is where the checks
        // below read it.
        auto* spin = Add<MotionImageRotate>(
            o, "motionImageRotate",
            {{"randomStartAngle", true}, {"rangeStart", 10}, {"rangeEnd", 40}, {"direction", {1, 0, 0}}});
        Frames(1);
        ASSERT_NE(spin, nullptr);
        EXPECT_GE(spin->startAngle, 10.0f);
        EXPECT_LE(spin->startAngle, 40.0f);
        // After the first frame the rotation must be the start angle alone, about the given axis:
        // applying it twice would double the angle and fail.
        EXPECT_LT(
            Zarno::AngleBetween(o->localRotation(), Zarno::AngleAxis(spin->startAngle, Zarno::Axis::Right)),
            1e-3f);
        angles.push_back(spin->startAngle);
    }
    std::sort(angles.begin(), angles.end());
    // The range is 30 degrees wide, and 20 even, independent draws would span 15 or less only
    // about once in 50,000 runs.
    EXPECT_GT(angles.back() - angles.front(), 15.0f) << "the copies should not all start alike";
}

}  // namespace
}  // namespace Fendrik::Test
