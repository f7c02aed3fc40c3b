/*
 * Checks when the engine calls each component step and how physics steps relate to frame time.
 * Recorders and a small engine system append to one shared journal, and the tests compare its
 * content after running frames of chosen length. Creation and enabling happen during set-up or
 * activation, start waits for the next frame, and destruction waits for the end of a frame. The
 * journal is usually cleared between phases so that each comparison covers one phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace Zarno {
namespace {

// Records every step it receives into a shared journal.
class Recorder : public Component {
public:
    // Null until Add sets it. Outside a construction batch, a component on an active object gets
    // its create and enable steps inside AddComponent, before the journal is known, and Note
    // leaves them out.
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";

    void Note(const char* step) {
        if (journal) journal->push_back(label + "." + step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimationMotion() override { Note("motion"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Overrides one step only.
class FrameOnly : public Component {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Writes "world" and "render" into the same journal, so the place of the engine's systems among
// the component steps can be compared too.
struct CountingSystem : EngineSystem {
    std::vector<std::string>* journal;
    explicit CountingSystem(std::vector<std::string>* j) : journal(j) {}
    void PhysicsStep(Engine&, float) override { journal->push_back("world"); }
    void Render(Engine&) override { journal->push_back("render"); }
};

class FrameOrder : public Test::EngineFixture {
protected:
    Recorder* Add(GameObject* o, const char* label) {
        auto* r = o->AddComponent<Recorder>();
        r->journal = &journal;
        r->label = label;
        return r;
    }
    // The recorders write into the journal when destroyed: destroy them while it still exists.
    void TearDown() override { engine_.ResetScene("end"); }
    // As a member of the derived fixture it is destroyed before the base's engine_, which is why
    // TearDown has to empty the scene first.
    std::vector<std::string> journal;
};

TEST_F(FrameOrder, StepsRunInTheDocumentedOrder) {
    engine_.AddSystem(std::make_unique<CountingSystem>(&journal));
    // Built in one construction batch so that the recorder exists before its creation step.
    engine_.BeginConstruction();
    GameObject* o = engine_.CreateObject("o");
    Add(o, "a");
    engine_.EndConstruction();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));
    journal.clear();

    // 0.02 s frames: exactly one physics step each.
    engine_.RunFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.physics", "world", "a.frame", "a.motion",
                                                 "a.late", "render"}));
    journal.clear();
    engine_.Destroy(o);
    engine_.RunFrame(0.02f);
    // Destroy only marks the object: it still takes part in the whole next frame, and disable and
    // destroy follow after rendering. There is no second "a.start".
    EXPECT_EQ(journal, (std::vector<std::string>{"a.physics", "world", "a.frame", "a.motion", "a.late",
                                                 "render", "a.disable", "a.destroy"}));
}

TEST_F(FrameOrder, PhysicsStepsFollowGameTime) {
    GameObject* o = engine_.CreateObject("o");
    Add(o, "a");
    auto physicsCount = [&] {
        const auto n = std::count(journal.begin(), journal.end(), "a.physics");
        // Clearing here makes each count cover only the frames run since the previous one.
        journal.clear();
        return n;
    };
    engine_.RunFrame(0.01f);
    EXPECT_EQ(physicsCount(), 0) << "a frame that does not reach the next step runs none";
    engine_.RunFrame(0.01f);
    // Time left over is carried on: two frames of 0.01 s add up to one step of 0.02 s.
    EXPECT_EQ(physicsCount(), 1);
    engine_.RunFrame(0.1f);
    EXPECT_EQ(physicsCount(), 5) << "a long frame runs several";
    engine_.RunFrame(10.0f);
    // The 10 s frame counts as 1/3 s, and 0.333 / 0.02 is 16.7, so 16 whole steps run.
    EXPECT_EQ(physicsCount(), 16) << "frames are capped at 1/3 s";
    engine_.time().SetTimeScale(0.0f);
    engine_.RunFrame(0.1f);
    // Must come before physicsCount, which empties the journal.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.frame"), journal.end()) << "frames still run";
    EXPECT_EQ(physicsCount(), 0) << "time scale 0 stops physics";
    EXPECT_FLOAT_EQ(engine_.time().DeltaTime(), 0.0f);
}

TEST_F(FrameOrder, DeltaTimeReadsTheFixedStepInsidePhysics) {
    struct Probe : Component {
        // The -1 start values cannot come from a real delta, so a step that never ran would show
        // up as a failure.
        float physicsDelta = -1, frameDelta = -1;
        void OnPhysicsStep() override { physicsDelta = engine().time().DeltaTime(); }
        void OnFrame() override { frameDelta = engine().time().DeltaTime(); }
    };
    auto* p = engine_.CreateObject("o")->AddComponent<Probe>();
    engine_.time().SetTimeScale(2.0f);
    engine_.RunFrame(0.05f);
    EXPECT_FLOAT_EQ(p->physicsDelta, Time::kFixedStep);
    // The 0.05 s frame doubles to 0.1 s of game time at scale 2, while the length of a physics
    // step does not change with the scale.
    EXPECT_FLOAT_EQ(p->frameDelta, 0.1f);
}

TEST_F(FrameOrder, DisabledComponentStartsOnFirstEnable) {
    GameObject* o = engine_.CreateObject("o");
    engine_.BeginConstruction();
    Recorder* r = Add(o, "a");
    // Disabled before the batch ends, so the component is created without ever having been
    // enabled.
    r->SetEnabled(false);
    engine_.EndConstruction();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create"})) << "created even though disabled";
    journal.clear();
    Frames(3);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    // Enabling takes effect within the SetEnabled call; start waits for the next frame, where it
    // comes ahead of the first physics step.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enable"}));
    journal.clear();
    engine_.RunFrame(0.02f);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "a.start");
    EXPECT_EQ(journal[1], "a.physics");
    r->SetEnabled(false);
    r->SetEnabled(true);
    journal.clear();
    engine_.RunFrame(0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.start"), 0) << "start runs once";
}

TEST_F(FrameOrder, InactiveObjectIsCreatedOnFirstActivation) {
    GameObject* parent = engine_.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = engine_.CreateObject("child", parent);
    // No construction batch is needed here: under an inactive parent the create step is put off,
    // so the journal is set in time.
    Add(child, "c");
    Frames(2);
    EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent";
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.create"), 1) << "creation runs once";
}

TEST_F(FrameOrder, UnoverriddenStepsAreNotCalled) {
    // The step mask is worked out from the type alone and holds just the steps it overrides, so
    // the engine can pass over a component for the others.
    EXPECT_EQ(StepsOf<FrameOnly>(), StepMask{kStepFrame});
    EXPECT_EQ(StepsOf<Recorder>() & kStepResume, 0u);
    auto* f = engine_.CreateObject("o")->AddComponent<FrameOnly>();
    Frames(4);
    EXPECT_EQ(f->frames, 4);
}

TEST_F(FrameOrder, ComponentAddedDuringAFrameStartsBeforeItsFirstStep) {
    struct Spawner : Component {
        std::vector<std::string>* journal;
        bool done = false;
        void OnFrame() override {
            if (done) return;
            done = true;
            // Set up inside a construction batch so that its creation step sees the fields.
            engine().BeginConstruction();
            auto* r = object().AddComponent<Recorder>();
            r->journal = journal;
            r->label = "new";
            engine().EndConstruction();
        }
    };
    auto* s = engine_.CreateObject("o")->AddComponent<Spawner>();
    s->journal = &journal;
    engine_.RunFrame(0.01f);
    // The new component is created and enabled at once, but gets neither start nor a frame step in
    // the frame that added it.
    EXPECT_EQ(journal, (std::vector<std::string>{"new.create", "new.enable"}));
    journal.clear();
    engine_.RunFrame(0.01f);
    ASSERT_FALSE(journal.empty());
    // The two 0.01 s frames together make a physics step due in this frame, and start still has to
    // come before it.
    EXPECT_EQ(journal[0], "new.start");
}

}  // namespace
}  // namespace Zarno
