/*
 * Tests how clips advance in time, fire events and are chosen, using the rig from
 * AnimationFixture. Each test writes its JSON files, sets up a ClipPlayer or Animator and runs
 * frames; poses are then read from the child "Arm" and events from the calls recorded by the
 * EventProbe on the rig. AnimatorTest adds a controller file that maps integer parameter values to
 * clips, each holding the arm at its own height, so the arm's y shows which clip is in effect.
 * Files must be written before the frames that load them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimationFixture.h"
#include "platform/core/Log.h"

namespace Zarno::Test {
namespace {

// A looping one-second clip with events at its start, its middle and its end.
constexpr const char* kBeat = R"({"name": "beat", "loop": true, "length": 1, "tracks": [
    {"path": "Arm", "property": "position.x", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]}],
  "events": [{"time": 0, "function": "Say", "arg": "start"}, {"time": 0.5, "function": "Hit", "arg": 7},
             {"time": 1, "function": "Grow", "arg": 2.5}]})";

// Every frame time gives the same events in the same order: each once per pass, whether the frames
// are short, longer than the gap between events, or cross the loop's wrap.
TEST_F(AnimationFixture, EventsFireOncePerPassWhateverTheFrameTime) {
    Write("clips/beat.json", kBeat);
    std::vector<std::string> reference;
    for (float frame : {1.0f / 60.0f, 0.1f, 0.275f, 1.0f / 3.0f}) {
        auto* player = MakeRig<ClipPlayer>();
        player->clips = {AssetRef{"clips/beat.json"}};
        player->Play("beat");
        // The engine clock keeps running from one frame time to the next, so the end is measured
        // from the current time.
        const double end = engine_.time().GameTime() + 2.2;
        while (engine_.time().GameTime() + frame <= end + 1e-4) engine_.RunFrame(frame);
        // Runs what is left, so that every frame time stops at 2.2 s. With 1/3 s frames, six
        // frames reach 2.0 and this one covers the remaining 0.2.
        engine_.RunFrame(static_cast<float>(end - engine_.time().GameTime()));
        SCOPED_TRACE(frame);
        auto count = [&](const std::string& call) {
            return std::count(probe_->calls.begin(), probe_->calls.end(), call);
        };
        EXPECT_EQ(count("Say start"), 3);  // passes begin at 0, 1 and 2
        EXPECT_EQ(count("Hit 7"), 2);      // 0.5 and 1.5
        EXPECT_EQ(count("Grow 2.5"), 2);   // 1.0 and 2.0
        // The first frame time, 1/60 s, sets the sequence that the longer ones must reproduce.
        if (reference.empty()) {
            reference = probe_->calls;
        } else {
            EXPECT_EQ(probe_->calls, reference);
        }
        // Removes the player and probe together, so the next round starts with an empty call list
        // and no second rig is left animating.
        engine_.DestroyImmediate(rig_);
    }
    // At the wrap, the event at the end of one pass comes before the event at time 0 of the next.
    EXPECT_EQ(reference, (std::vector<std::string>{"Say start", "Hit 7", "Grow 2.5", "Say start", "Hit 7",
                                                   "Grow 2.5", "Say start"}));
}

TEST_F(AnimationFixture, AClipThatDoesNotLoopFiresItsLastEventOnceAndStops) {
    // The event sits exactly at the clip's end. The first frame reaches 1/3 s and the second would
    // reach 2/3 s, so stopping at 0.5 must still count the event as passed.
    Write("clips/once.json", R"({"length": 0.5, "events": [{"time": 0.5, "function": "Ping"}]})");
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/once.json"}};
    player->Play("once");
    engine_.RunFrame(1.0f / 3.0f);
    EXPECT_TRUE(probe_->calls.empty());
    engine_.RunFrame(1.0f / 3.0f);  // jumps past the end
    // A further second of frames would reveal the event firing again after the clip has stopped.
    Frames(60);
    EXPECT_EQ(probe_->calls, std::vector<std::string>{"Ping"});
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationFixture, SpeedZeroHoldsThePoseAndFiresNothing) {
    Write("clips/beat.json", kBeat);
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/beat.json"}};
    player->Play("beat");
    Frames(15);  // 0.25 s
    const float x = arm_->localPosition().x;
    // Remembering the count, instead of expecting an empty list, allows for "Say start", which has
    // already fired.
    const std::size_t calls = probe_->calls.size();
    player->speed = 0.0f;
    arm_->SetLocalPosition({9, 9, 9});  // the animation must not write over this either
    Frames(120);
    EXPECT_EQ(arm_->localPosition(), Vec3(9, 9, 9));
    EXPECT_EQ(probe_->calls.size(), calls);
    player->speed = 2.0f;
    Frames(15);  // 0.25 s at double speed: the clip goes on from where it stopped
    // The clip stood at 0.25 s and gains 0.25 * 2 = 0.5, so it is now at 0.75 s. This also shows
    // that the track takes x back from the 9 written by hand.
    EXPECT_NEAR(arm_->localPosition().x, x + 0.5f, 1e-3f);
    EXPECT_EQ(probe_->calls.back(), "Hit 7");
}

TEST_F(AnimationFixture, TimeScaleZeroStopsClipsUnlessTheyAskForUnscaledTime) {
    Write("clips/beat.json", kBeat);
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/beat.json"}};
    player->Play("beat");
    Frames(6);
    engine_.time().SetTimeScale(0.0f);
    const float x = arm_->localPosition().x;
    Frames(30);
    EXPECT_FLOAT_EQ(arm_->localPosition().x, x);
    // The switch takes effect in the middle of a clip: thirty frames add 0.5 s to the 0.1 s
    // already played, although the time scale is still zero.
    player->unscaledTime = true;
    Frames(30);
    EXPECT_NEAR(arm_->localPosition().x, x + 0.5f, 1e-3f);
}

TEST_F(AnimationFixture, AHandlerThatHidesTheObjectStopsTheRestOfThatFramesEvents) {
    Write("clips/beat.json", kBeat);
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/beat.json"}};
    // The probe compares by prefix, so "Hit" matches the recorded call "Hit 7".
    probe_->hideOn = "Hit";
    player->Play("beat");
    engine_.RunFrame(1.0f / 3.0f);
    // The clip goes from 1/3 s to 2/3 s here and passes the event at 0.5, whose handler
    // deactivates the rig. From then on "Grow 2.5" must not arrive.
    engine_.RunFrame(1.0f / 3.0f);
    engine_.RunFrame(1.0f / 3.0f);  // passes 0.5 (hides) and 1.0 in one frame
    EXPECT_EQ(probe_->calls, (std::vector<std::string>{"Say start", "Hit 7"}));
    EXPECT_FALSE(player->IsPlaying());  // hiding stopped it
}

TEST_F(AnimationFixture, EventsWithoutReceiverOrWithTheWrongArgumentAreLoggedOnce) {
    // All four events share one time, so they are handled in file order. The clip is short and
    // loops, which gives about five passes in the 30 frames below.
    Write("clips/odd.json", R"({"loop": true, "length": 0.1, "events": [
        {"time": 0.05, "function": "Nobody"}, {"time": 0.05, "function": "Hit", "arg": "three"},
        {"time": 0.05, "function": "Grow", "arg": 3}, {"time": 0.05, "function": "Hit"}]})");
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/odd.json"}};
    LogCapture log;
    player->Play("odd");
    Frames(30);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "ClipPlayer on 'Rig': clip event \"Nobody\" has no receiver"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Hit\" gives a text but the handler takes a number"));
    // One warning each for "Nobody" and for the text given to Hit, despite the repeated passes.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // An integer argument reaches a float handler; no argument gives the handler its default.
    EXPECT_EQ(probe_->calls[0], "Grow 3");
    // The Hit event with a text argument is not delivered; this call comes from the last event,
    // which has no argument.
    EXPECT_EQ(probe_->calls[1], "Hit 0");
}

// ----- animator -----

class AnimatorTest : public AnimationFixture {
protected:
    // Three states that pose the arm at y = 1, 2 and 3; state 3 is a half-second action ending in
    // an event.
    void WriteController(float crossFade) {
        // Two equal keys make the pose constant while setting the clip's length to 0.5 s. The
        // extra text goes in just before the closing brace, so it has to begin with a comma.
        auto hold = [](int y, const char* extra) {
            return std::string(
                       R"({"tracks": [{"path": "Arm", "property": "position", "keys": [{"t": 0, "v": [0, )") +
                   std::to_string(y) + R"(, 0]}, {"t": 0.5, "v": [0, )" + std::to_string(y) + R"(, 0]}]}])" +
                   extra + "}";
        };
        Write("clips/idle.json", hold(1, R"(, "loop": true)"));
        Write("clips/run.json", hold(2, R"(, "loop": true)"));
        Write("clips/kick.json", hold(3, R"(, "events": [{"time": 0.5, "function": "Ping"}])"));
        // State 3 sets its own crossFade of 0, which overrides the controller's value, so the kick
        // takes over at once whatever is passed here.
        Write("animators/rig.json", R"({"parameter": "animation", "default": 1, "crossFade": )" +
                                        std::to_string(crossFade) + R"(, "states": [
            {"value": 1, "clip": "clips/idle.json"}, {"value": 2, "clip": "clips/run.json"},
            {"value": 3, "clip": "clips/kick.json", "crossFade": 0}]})");
    }
    Animator* MakeAnimator() {
        auto* a = MakeRig<Animator>();
        a->controller = AssetRef{"animators/rig.json"};
        return a;
    }
};

TEST_F(AnimatorTest, TheParameterSelectsTheClip) {
    WriteController(0.0f);
    Animator* animator = MakeAnimator();
    Frames(2);
    EXPECT_EQ(animator->GetInteger("animation"), 1);  // the controller's default
    EXPECT_EQ(animator->CurrentClipName(), "idle");
    EXPECT_FLOAT_EQ(arm_->localPosition().y, 1.0f);
    animator->SetInteger("animation", 2);
    // With no cross-fade, one frame is enough to switch state and show the new pose.
    Frames(1);
    EXPECT_EQ(animator->CurrentStateValue(), 2);
    EXPECT_FLOAT_EQ(arm_->localPosition().y, 2.0f);
    LogCapture log;
    animator->SetInteger("animation", 42);  // no such state: the run goes on
    Frames(5);
    EXPECT_EQ(animator->CurrentClipName(), "run");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state for animation = 42"));
    animator->SetInteger("other", 5);  // any other parameter is just stored
    EXPECT_EQ(animator->GetInteger("other"), 5);
    // Reading a parameter that was not set gives 0 and is not an error.
    EXPECT_EQ(animator->GetInteger("never set"), 0);
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromThePoseItLeaves) {
    WriteController(0.5f);
    Animator* animator = MakeAnimator();
    Frames(2);
    animator->SetInteger("animation", 2);
    Frames(15);  // halfway through the fade
    EXPECT_TRUE(animator->IsInTransition());
    // Fifteen frames are 0.25 s of a 0.5 s fade, so y is midway between 1 and 2. One frame is 1/30
    // of the fade, about 0.033, so the tolerance allows the fade to start a frame sooner or later.
    EXPECT_NEAR(arm_->localPosition().y, 1.5f, 0.05f);
    Frames(30);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(arm_->localPosition().y, 2.0f);
}

TEST_F(AnimatorTest, AnActionPlaysAgainWhenRequestedAgainAfterItsEnd) {
    WriteController(0.0f);
    Animator* animator = MakeAnimator();
    Frames(1);
    animator->SetInteger("animation", 3);
    Frames(60);
    EXPECT_EQ(probe_->calls, std::vector<std::string>{"Ping"});  // once, though the value stays 3
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(arm_->localPosition().y, 3.0f);  // holds its last pose
    // Setting the value it already has must count as a new request once the action has ended.
    // Skipping equal values in SetInteger would break this.
    animator->SetInteger("animation", 3);
    Frames(60);
    EXPECT_EQ(probe_->calls.size(), 2u);
}

TEST_F(AnimatorTest, APlayToEndStateFinishesBeforeTheNextRequestTakesOver) {
    Write("clips/shoot.json", R"({"length": 0.3, "events": [{"time": 0.2, "function": "Ping"}]})");
    Write("clips/idle.json", R"({"loop": true, "length": 1})");
    // No parameter name is given here, and the controller still responds to "animation".
    Write("animators/shooter.json", R"({"default": 1, "states": [{"value": 1, "clip": "clips/idle.json"},
        {"value": 9, "clip": "clips/shoot.json", "playToEnd": true}]})");
    auto* animator = MakeRig<Animator>();
    animator->controller = AssetRef{"animators/shooter.json"};
    Frames(1);
    animator->SetInteger("animation", 9);
    Frames(1);
    animator->SetInteger("animation", 1);  // the next frame already asks for idle again
    // About 0.1 s into a 0.3 s clip, "shoot" must still be playing although idle has been
    // requested.
    Frames(6);
    EXPECT_EQ(animator->CurrentClipName(), "shoot");
    Frames(30);
    // The held-back request for idle was kept: "shoot" reached its event at 0.2 s and its end, and
    // idle then took over without being asked for again.
    EXPECT_EQ(probe_->calls, std::vector<std::string>{"Ping"});
    EXPECT_EQ(animator->CurrentClipName(), "idle");
}

TEST_F(AnimatorTest, SpeedZeroFreezesEvenTheSwitch) {
    WriteController(0.0f);
    Animator* animator = MakeAnimator();
    Frames(2);
    animator->speed = 0.0f;
    // The request is stored while the animator is frozen and is acted on once speed is 1 again.
    animator->SetInteger("animation", 3);
    Frames(60);
    EXPECT_EQ(animator->CurrentClipName(), "idle");
    EXPECT_TRUE(probe_->calls.empty());
    animator->speed = 1.0f;
    Frames(60);
    EXPECT_EQ(probe_->calls, std::vector<std::string>{"Ping"});
}

TEST_F(AnimatorTest, InlineStatesWorkWithoutAControllerFile) {
    // Called just for the clip files it writes; the controller file is not assigned to this
    // animator.
    WriteController(0.0f);
    auto* animator = MakeRig<Animator>();
    animator->parameter = "pose";
    // Values and clips pair up by index: 5 plays "run" (y = 2) and 6 plays "kick" (y = 3).
    animator->values = {5, 6};
    animator->clips = {AssetRef{"clips/run.json"}, AssetRef{"clips/kick.json"}};
    animator->defaultValue = 5;
    Frames(2);
    EXPECT_FLOAT_EQ(arm_->localPosition().y, 2.0f);
    // Sets whichever parameter the animator is configured to follow, here "pose", as the
    // GetInteger check confirms.
    animator->SetParameter(6);
    Frames(2);
    EXPECT_EQ(animator->GetInteger("pose"), 6);
    EXPECT_FLOAT_EQ(arm_->localPosition().y, 3.0f);
}

TEST_F(AnimationFixture, MotionStepsRunAfterTheAnimatorEachFrame) {
    // A motion step sees this frame's pose and its changes stay until the next frame's animation.
    struct Mover : public Component {
        std::vector<float> seen;
        void OnAnimationMotion() override {
            // Reads the arm during the step itself. If motion steps ran before the animation, the
            // first value seen would be 0 instead of 0.25.
            seen.push_back(object().FindChild("Arm")->localPosition().x);
            object().SetLocalPosition({-1, 0, 0});
        }
    };
    Write("clips/beat.json", kBeat);
    auto* player = MakeRig<ClipPlayer>();
    player->clips = {AssetRef{"clips/beat.json"}};
    auto* mover = rig_->AddComponent<Mover>();
    player->Play("beat");
    engine_.RunFrame(0.25f);
    EXPECT_NEAR(mover->seen.back(), 0.25f, 1e-4f);
    // The clip animates the arm alone, so nothing overwrites the rig position set by the step.
    EXPECT_EQ(rig_->localPosition().x, -1.0f);
}

// ----- clip player -----

TEST_F(AnimationFixture, TheDefaultClipPlaysEachTimeTheObjectIsShown) {
    Write("clips/result-success-2star.json", R"({"tracks": [
        {"path": "Arm", "property": "scale", "keys": [{"t": 0, "v": [0.6, 0.6, 0.6]}, {"t": 0.25, "v": [1, 1, 1]}]}],
        "events": [{"time": 0, "function": "Ping"}]})");
    Write("clips/other.json", R"({"length": 1})");
    // The rig starts hidden, so that choosing a default clip and running frames can be shown not
    // to start playback.
    auto* player = MakeRig<ClipPlayer>(/*active=*/false);
    // The default is second in the list, so playing the first clip instead would be noticed.
    player->clips = {AssetRef{"clips/other.json"}, AssetRef{"clips/result-success-2star.json"}};
    player->SetDefaultClip("result-success-2star");
    Frames(5);
    EXPECT_FALSE(player->IsPlaying());
    rig_->SetActive(true);
    Frames(6);
    EXPECT_TRUE(player->IsPlaying("result-success-2star"));
    // Six frames are 0.1 s of a 0.25 s track, or 40% of the way from 0.6 to 1, which gives 0.76.
    EXPECT_NEAR(arm_->localScale().x, 0.6f + 0.4f * (0.1f / 0.25f), 1e-3f);
    rig_->SetActive(false);
    // Hiding stops playback at once, with no frame run in between.
    EXPECT_FALSE(player->IsPlaying());
    rig_->SetActive(true);
    Frames(1);
    // Ping sits at time 0, so it fires again only if the second showing restarts the clip instead
    // of resuming it at 0.1 s.
    EXPECT_EQ(probe_->calls, (std::vector<std::string>{"Ping", "Ping"}));  // played from the start again
    player->Play("other");
    EXPECT_EQ(player->CurrentClipName(), "other");
    // Neither file gives a name, so both names come from the file names, in the order of the clips
    // list.
    EXPECT_EQ(player->ClipNames(), (std::vector<std::string>{"other", "result-success-2star"}));
}

}  // namespace
}  // namespace Zarno::Test
