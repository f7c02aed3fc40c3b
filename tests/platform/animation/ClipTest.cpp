/*
 * Tests clips from JSON text to the animated object. The fixture-based tests write a clip under
 * the temporary asset root, play it through a ClipPlayer or Animator on the "Rig" object, run 1/60
 * s frames and compare the pose of the rig and its child "Arm" with values worked out by hand. The
 * ClipParserTest cases skip the engine and call ClipParser::Parse directly, which returns either a
 * clip or null with an error text. Faults in a file are errors, while tracks that do not suit the
 * object are warnings and leave the other tracks running.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/ClipParser.h"
#include "platform/core/Log.h"

namespace Zarno::Test {
namespace {

class ClipTest : public AnimationFixture {};

constexpr float kEps = 1e-3f;

TEST_F(ClipTest, ClipMovesChildAlongItsCurve) {
    // No "length" is given, so the clip ends at its last key, at 1 s. The step track holds 1 until
    // 0.5 s and then jumps to 3 without passing through values in between.
    Write("clips/swing.json", R"({"name": "swing", "tracks": [
        {"path": "Arm", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [2, 4, 0]}]},
        {"path": "Arm", "property": "scale.y", "interpolation": "step",
         "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 3}]}]})");
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/swing.json"}};
    player->Play("swing");
    struct Case {
        int frames;  // cumulative, at 1/60 s
        Vec3 position;
        float scaleY;
    };
    for (const Case& c : {Case{15, {0.5f, 1.0f, 0.0f}, 1.0f}, Case{45, {1.5f, 3.0f, 0.0f}, 3.0f},
                          Case{90, {2.0f, 4.0f, 0.0f}, 3.0f}}) {
        // Case frames are totals, so this runs just the difference: 15, then 30, then 45 frames.
        // It relies on no frame having run before Play. At frame 45 the clip is at 0.75 s, so x =
        // 2 * 0.75 = 1.5 and y = 4 * 0.75 = 3. Frame 90 is 1.5 s, past the end, where the last
        // pose must hold.
        Frames(c.frames - static_cast<int>(engine_.time().FrameCount()));
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(arm_->localPosition().x, c.position.x, kEps);
        EXPECT_NEAR(arm_->localPosition().y, c.position.y, kEps);
        EXPECT_NEAR(arm_->localScale().y, c.scaleY, kEps);
        EXPECT_NEAR(arm_->localScale().x, 1.0f, kEps);  // other channels untouched
    }
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(rig_->localPosition().x, 0.0f, kEps);  // only the child was animated
}

TEST_F(ClipTest, RotationsInterpolateSensibly) {
    // Euler keys turn through every angle written (0 → 360 is a whole turn); quaternion keys take the
    // shorter arc between their orientations.
    Write("clips/spin.json", R"({"tracks": [
        {"property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 360, 0]}]},
        {"path": "Arm", "property": "rotation",
         "keys": [{"t": 0, "v": [0, 0, 0, 1]}, {"t": 1, "v": [0, -0.7071068, 0, -0.7071068]}]}]})");
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/spin.json"}};
    player->Play("spin");
    // Half a second is half of both tracks. Turning the Euler keys into quaternions before
    // blending would leave the rig still, since 0 and 360 degrees are the same orientation.
    Frames(30);
    EXPECT_NEAR(AngleBetween(rig_->localRotation(), FromEuler({0, 180, 0})), 0.0f, 0.1f);
    // (0, -0.707, 0, -0.707) is +90° about y written with the opposite sign: halfway is +45°, not -135°.
    EXPECT_NEAR(AngleBetween(arm_->localRotation(), FromEuler({0, 45, 0})), 0.0f, 0.1f);
}

TEST_F(ClipTest, ComponentFieldsAndActiveFlagsAnimateThroughTheDescriptions) {
    Write("clips/ui.json", R"({"tracks": [
        {"property": "EventProbe.glow", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 10}]},
        {"property": "EventProbe.tint.a", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]},
        {"property": "EventProbe.size", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [100, 50]}]},
        {"property": "EventProbe.level", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 4}]},
        {"path": "Arm", "property": "active", "keys": [{"t": 0, "v": true}, {"t": 0.4, "v": false}]}]})");
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/ui.json"}};
    player->Play("ui");
    // At 0.5 s the numeric tracks are halfway, so glow is 5, size is (50, 25) and the integer
    // level is 2. The active track has already passed its key at 0.4 s.
    Frames(30);
    EXPECT_NEAR(probe_->glow, 5.0f, 0.01f);
    EXPECT_NEAR(probe_->tint.a, 0.5f, 0.01f);
    // The track names the alpha channel alone, so red must keep its initial value.
    EXPECT_FLOAT_EQ(probe_->tint.r, 1.0f);
    EXPECT_NEAR(probe_->size.x, 50.0f, 0.1f);
    EXPECT_NEAR(probe_->size.y, 25.0f, 0.1f);
    EXPECT_EQ(probe_->level, 2);
    EXPECT_FALSE(arm_->activeSelf());
}

TEST_F(ClipTest, TracksThatFitNothingAreReportedAndSkipped) {
    // The text is a valid clip; the first four tracks fail only against this particular rig. In
    // order they name a missing child, give three values to a two-value field, name an unknown
    // field and name a component the rig lacks.
    Write("clips/odd.json", R"({"tracks": [
        {"path": "Leg", "property": "position", "keys": [{"t": 0, "v": [1, 1, 1]}]},
        {"property": "EventProbe.size", "keys": [{"t": 0, "v": [1, 2, 3]}]},
        {"property": "EventProbe.nothing", "keys": [{"t": 0, "v": 1}]},
        {"property": "Image.color", "keys": [{"t": 0, "v": "#FF0000"}]},
        {"path": "Arm", "property": "position", "keys": [{"t": 0, "v": [7, 0, 0]}]}]})");
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/odd.json"}};
    // Capturing starts before Play, so the test does not depend on whether tracks are matched to
    // the object in Play or in the first frame.
    LogCapture log;
    player->Play("odd");
    Frames(2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "assets/clips/odd.json) track 0 \"Leg:position\": no child \"Leg\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "track 1 \"EventProbe.size\": a vector2 field takes"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EventProbe has no field \"nothing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Rig\" has no Image component"));
    EXPECT_NEAR(arm_->localPosition().x, 7.0f, kEps);  // the good track still plays
    // A track with the wrong number of values is dropped whole; its first two numbers are not
    // written to the field.
    EXPECT_EQ(probe_->size, Vec2(0.0f));
}

TEST(ClipParserTest, BrokenFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text breaks one rule, and the expected message gives the place as a path such as
    // tracks[0].keys[1].t. The first text is 12 characters long, so the parser reports column 13,
    // just past its end. 1e400 is well-formed JSON but too large for a double, which gives a
    // message without a position.
    const Case cases[] = {
        {"{\"tracks\": [", "assets/clips/bad.json: not valid JSON at line 1, column 13"},
        {R"({"length": 1e400})", "assets/clips/bad.json: not valid JSON: number overflow parsing '1e400'"},
        {"[]", "assets/clips/bad.json: expected a clip object"},
        {R"({"tracks": [{"property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": "soon", "v": [1, 1, 1]}]}]})",
         "assets/clips/bad.json: tracks[0].keys[1].t: expected a number, got \"soon\""},
        {R"({"tracks": [{"property": "position", "keys": [{"t": 1, "v": [0, 0, 0]}, {"t": 0.5, "v": [1, 1, 1]}]}]})",
         "tracks[0].keys[1].t: keys must be in time order"},
        {R"({"tracks": [{"property": "position", "keys": [{"t": 0, "v": [0, 0]}]}]})",
         "tracks[0].keys: expected [x, y, z] keys, got keys of 2 values"},
        {R"({"tracks": [{"property": "EventProbe.tint", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": [1, 2]}]}]})",
         "tracks[0].keys[1].v: expected 1 value(s) like the first key"},
        {R"({"tracks": [{"property": "rotation.y", "keys": [{"t": 0, "v": 1}]}]})",
         "tracks[0].property: \"rotation\" takes no channel"},
        {R"({"tracks": [{"property": "colour", "keys": [{"t": 0, "v": 1}]}]})",
         "tracks[0].property: expected position, rotation, scale, active or Component.field"},
        {R"({"tracks": [{"property": "position", "interpolation": "cubic", "keys": [{"t": 0, "v": [0, 0, 0]}]}]})",
         "tracks[0].interpolation: expected \"linear\" or \"step\""},
        {R"({"tracks": [{"property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0, 0]}]}]})",
         "tracks[0].keys[0].v: expected a non-zero quaternion"},
        {R"({"events": [{"time": 0.5}]})", "events[0].function: expected the name of a handler"},
        {R"({"events": [{"time": 0.5, "function": "Hit", "arg": [1]}]})",
         "events[0].arg: expected a number or a text"},
        {R"({"length": 1, "events": [{"time": 2, "function": "Hit"}]})",
         "events[0].time: the event comes after"},
        {R"({"lenght": 1})", "lenght: unknown key"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ClipParser::Parse(c.text, "clips/bad.json", error), nullptr) << c.text;
        // A substring search lets a case quote just the part of the message that matters to it.
        // Messages name the file with "assets/" in front of the path passed to Parse.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << "got: " << error;
    }
}

TEST(ClipParserTest, LengthDefaultsToTheLastKeyOrEventAndEventsAreOrdered) {
    std::string error;
    // The events are deliberately out of order and the clip has no name or length. The name then
    // comes from the file name, and the length is the later of the last key (0.75) and the last
    // event (1.25).
    auto clip = ClipParser::Parse(R"({"loop": true,
        "tracks": [{"property": "position.x", "keys": [{"t": 0, "v": 0}, {"t": 0.75, "v": 1}]}],
        "events": [{"time": 1.25, "function": "B"}, {"time": 0.5, "function": "A", "arg": 2}]})",
                                  "clips/walk.json", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, "walk");
    EXPECT_TRUE(clip->loop);
    EXPECT_FLOAT_EQ(clip->length, 1.25f);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].function, "A");
    // A number written without a fraction is kept as an integer, so the argument's kind depends on
    // how the JSON spells it.
    EXPECT_EQ(clip->events[0].arg.kind, ArgKind::Int);
    EXPECT_EQ(clip->events[0].arg.intValue, 2);
}

TEST(ClipParserTest, EveryShippedClipReads) {
    const std::filesystem::path dir = SourceDir() / "assets/clips";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        // Stream-buffer iterators copy the text unchanged, whereas formatted extraction would skip
        // whitespace.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        EXPECT_NE(ClipParser::Parse(text, "clips/" + entry.path().filename().string(), error), nullptr)
            << error;
        ++count;
    }
    // With an empty directory the loop would check nothing and the test would still pass.
    EXPECT_GT(count, 0);
}

TEST_F(ClipTest, ABrokenClipIsReportedOnceAndNothingCrashes) {
    // A text value is read as a colour, as in "#FF0000", so "up" is reported as a bad colour
    // although the track animates a position.
    Write("clips/broken.json", R"({"tracks": [{"property": "position", "keys": [{"t": 0, "v": "up"}]}]})");
    Write("animators/rig.json", R"({"states": [{"value": 0, "clip": "clips/broken.json"},
                                              {"value": 1, "clip": "clips/missing.json"}]})");
    LogCapture log;
    auto* animator = MakeRig<Animator>();
    animator->controller = AssetRef{"animators/rig.json"};
    // A second user of the same broken file, alongside the animator's state 0. Both ask for it,
    // but the error count below allows one report for it and one for the missing file.
    auto* other = rig_->AddComponent<ClipPlayer>();
    other->clips = {AssetRef{"clips/broken.json"}};
    other->Play("broken");
    Frames(3);
    animator->SetInteger("animation", 1);
    Frames(3);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "assets/clips/broken.json: tracks[0].keys[0].v: expected a colour"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/clips/missing.json: cannot read"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);  // once per file, however many players and frames
    EXPECT_FALSE(animator->IsPlaying());
    // The clip that failed to load is left out of the player's list, so asking for it by name
    // finds an empty list.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip named \"broken\" (it has: none)"));
}

}  // namespace
}  // namespace Zarno::Test
