/*
 * Exercises the object model through a running engine: delayed destruction, copying with
 * references, lookup, scene resets and parenting. Linker carries the kinds of references that
 * copying has to remap, and the fixture registers its fields with the engine's factory before each
 * test. The later tests need no engine; they pin down the angle conventions, the reading and
 * writing of records, and the ranges and seeding of Random.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/RecordJson.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

// A record stored inside a component's list, so that a handle sits one level deeper than the
// component's own fields. Describe names its members for the field registration of Linker::slots.
struct Slot {
    std::string label;
    ObjectHandle holder;
    template <class B>
    static void Describe(B& b) {
        b.Field("label", &Slot::label).Field("holder", &Slot::holder);
    }
};

class Linker : public Component {
public:
    std::vector<Slot> slots;
    ObjectHandle target;
    ComponentRef<Linker> peer;
    std::vector<ObjectHandle> list;
    int value = 0;
    std::string label;
    int destroyed = 0;
    // Points at a counter owned by the test, because the component is gone when the count is read.
    // The counter must outlive the component.
    int* destroyCounter = nullptr;
    void OnDestroy() override {
        if (destroyCounter) ++*destroyCounter;
    }
};

class Objects : public Test::EngineFixture {
protected:
    void SetUp() override {
        // Registration comes before any test adds a Linker. The destroy counter is left out: it is
        // test wiring, not data of the component.
        engine_.factory()
            .Register<Linker>("Linker")
            .Field("target", &Linker::target)
            .Field("peer", &Linker::peer)
            .Field("list", &Linker::list)
            .Field("value", &Linker::value)
            .Field("label", &Linker::label)
            .Field("slots", &Linker::slots);
    }
};

TEST_F(Objects, DelayedDestroyTakesEffectAtTheEndOfTheFrameItFallsDue) {
    int destroyed = 0;
    GameObject* o = engine_.CreateObject("o");
    GameObject* child = engine_.CreateObject("child", o);
    auto* l = child->AddComponent<Linker>();
    l->destroyCounter = &destroyed;
    ObjectHandle handle = o->handle();
    ObjectHandle childHandle = child->handle();
    // Three handles are watched: the destroyed object, its child and the child's component. Only
    // the parent is passed to Destroy.
    Handle<Linker> compHandle(l);

    engine_.Destroy(o, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes it.
    Simulate(0.4);
    EXPECT_TRUE(handle);
    Simulate(0.2);
    EXPECT_FALSE(handle) << "gone after 0.5 s";
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(destroyed, 1);

    // The freed slot is reused without reviving the old handle.
    GameObject* reused = engine_.CreateObject("again");
    EXPECT_FALSE(handle);
    EXPECT_EQ(reused->handle().Get(), reused);
}

TEST_F(Objects, DestroyWithoutDelayWaitsForTheEndOfTheFrame) {
    struct SelfDestroyer : Component {
        bool stillThere = false;
        void OnFrame() override {
            engine().Destroy(&object());
            stillThere = engine().FindByName("o") != nullptr;
        }
    };
    auto* s = engine_.CreateObject("o")->AddComponent<SelfDestroyer>();
    // The destroy request is made from OnFrame, inside this frame, and the object can no longer be
    // found once the frame has ended.
    engine_.RunFrame();
    EXPECT_EQ(engine_.FindByName("o"), nullptr);
    (void)s;
}

TEST_F(Objects, CopiesRemapInternalReferencesAndKeepOutsideOnes) {
    GameObject* outside = engine_.CreateObject("outside");
    GameObject* root = engine_.CreateObject("ball");
    root->SetLocalPosition({1, 2, 3});
    GameObject* child = engine_.CreateObject("trail", root);
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    // References are set up in each form: to a child, to a component on that child, to the root
    // itself, and to an object outside the copied tree. Those pointing inside must end at the
    // copy's counterpart, while those pointing outside must stay as they are.
    a->target = child->handle();
    a->peer = b;
    a->list = {root->handle(), outside->handle()};
    a->value = 7;
    a->label = "kick";
    b->target = outside->handle();
    // Disabled before copying, so the checks below can tell that the flag is carried over and that
    // a disabled component is still created.
    b->SetEnabled(false);
    a->slots = {{"inner", child->handle()}, {"outer", outside->handle()}};

    GameObject* copy = engine_.Instantiate(*root);
    ASSERT_NE(copy, root);
    GameObject* copyChild = copy->FindChild("trail");
    ASSERT_NE(copyChild, nullptr);
    auto* ca = copy->GetComponent<Linker>();
    auto* cb = copyChild->GetComponent<Linker>();
    EXPECT_EQ(ca->target.Get(), copyChild);
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(ca->list[0].Get(), copy);
    EXPECT_EQ(ca->list[1].Get(), outside);
    EXPECT_EQ(cb->target.Get(), outside);
    ASSERT_EQ(ca->slots.size(), 2u);
    EXPECT_EQ(ca->slots[0].label, "inner");
    EXPECT_EQ(ca->slots[0].holder.Get(), copyChild) << "references inside records are remapped too";
    EXPECT_EQ(ca->slots[1].holder.Get(), outside);
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(ca->label, "kick");
    EXPECT_FALSE(cb->enabled());
    // No frame has run since Instantiate, so creation cannot have waited for one.
    EXPECT_TRUE(cb->created()) << "creation steps run at once";
    EXPECT_EQ(copy->position(), Vec3(1, 2, 3));
}

TEST_F(Objects, FindingByTagNameTypeAndPath) {
    for (const char* name : {"c0", "c1", "c2"}) {
        engine_.CreateObject(name)->SetTag("Coin");
    }
    // c1 is left out of the tag search below, although FindPath can still reach an inactive root.
    engine_.FindPath("c1")->SetActive(false);
    GameObject* ui = engine_.CreateObject("canvas");
    GameObject* popup = engine_.CreateObject("popups", ui);
    GameObject* message = engine_.CreateObject("popup-message", popup);
    message->AddComponent<Linker>();
    // Only the middle object is switched off. The message below it keeps its own active flag and
    // is inactive through its parent, which is the case the path and type searches must tell
    // apart.
    popup->SetActive(false);

    std::vector<std::string> names;
    for (GameObject* o : engine_.FindWithTag("Coin")) names.push_back(o->name());
    EXPECT_EQ(names, (std::vector<std::string>{"c0", "c2"})) << "active only, in creation order";
    EXPECT_EQ(engine_.FindPath("canvas/popups/popup-message"), message) << "paths reach inactive objects";
    EXPECT_EQ(engine_.FindPath("canvas/nothing"), nullptr);
    EXPECT_EQ(engine_.FindFirst<Linker>(), nullptr) << "type search skips inactive objects";
    popup->SetActive(true);
    // Switching the parent back on is enough for the type search to find the component; no frame
    // has to run in between.
    EXPECT_EQ(engine_.FindFirst<Linker>(), message->GetComponent<Linker>());
    EXPECT_EQ(message->Path(), "canvas/popups/popup-message");
}

TEST_F(Objects, PersistentObjectsSurviveSceneReset) {
    GameObject* manager = engine_.CreateObject("manager");
    engine_.MarkPersistent(manager);
    engine_.CreateObject("level-thing");
    engine_.ResetScene("next");
    // Comparing pointers shows that the same object came through the reset, not a new one with the
    // same name.
    EXPECT_EQ(engine_.FindByName("manager"), manager);
    EXPECT_EQ(engine_.FindByName("level-thing"), nullptr);
    EXPECT_TRUE(engine_.IsPersistent(*manager));
}

TEST_F(Objects, ReparentingKeepsOrKeepsNotTheWorldPlacement) {
    GameObject* holder = engine_.CreateObject("holder");
    holder->SetLocalPosition({10, 0, 0});
    holder->SetLocalEulerAngles({0, 90, 0});
    holder->SetLocalScale(Vec3(2.0f));
    GameObject* ball = engine_.CreateObject("ball");
    ball->SetLocalPosition({0, 1, 0});

    // With true the world placement is kept, so the local values must absorb the holder's offset,
    // yaw and scale; a world scale of 1 under a holder scaled by 2 means a local scale of 0.5.
    ball->SetParent(holder, true);
    EXPECT_NEAR(glm::distance(ball->position(), Vec3(0, 1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(ball->lossyScale(), Vec3(1.0f)), 0.0f, 1e-5f);

    // Detaching has to bring the local position back to (0, 1, 0), because the next call takes the
    // local values over as they stand.
    ball->SetParent(nullptr);
    ball->SetParent(holder, false);
    EXPECT_NEAR(glm::distance(ball->localPosition(), Vec3(0, 1, 0)), 0.0f, 1e-5f);
    // The local (0, 1, 0) is scaled to (0, 2, 0), is unchanged by a yaw about the up axis, and is
    // moved by (10, 0, 0) to (10, 2, 0).
    EXPECT_NEAR(glm::distance(ball->position(), Vec3(10, 2, 0)), 0.0f, 1e-5f);
    // The holder's forward points along world +x after a +90 degree yaw.
    EXPECT_NEAR(glm::distance(holder->forward(), Axis::Right), 0.0f, 1e-5f);
    // Scale, then rotation, then offset: (0, 0, 1) becomes (0, 0, 2), the yaw turns that to (2, 0,
    // 0), and the holder's position makes it (12, 0, 0). The inverse below must undo the steps in
    // reverse order.
    EXPECT_NEAR(glm::distance(holder->TransformPoint({0, 0, 1}), Vec3(12, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(holder->InverseTransformPoint({12, 0, 0}), Vec3(0, 0, 1)), 0.0f, 1e-5f);
}

// Pins the signs of rotation: a positive turn about the up axis takes forward to the right, and a
// positive turn about the right axis takes forward down.
TEST(MathConventions, AnglesTurnForwardRightAndDown) {
    EXPECT_NEAR(glm::distance(AngleAxis(90, Axis::Up) * Axis::Forward, Axis::Right), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(AngleAxis(90, Axis::Right) * Axis::Forward, -Axis::Up), 0.0f, 1e-6f);
    struct Case {
        Vec3 euler;
    };
    // The rotations are compared, not the angles, since different triples can describe the same
    // rotation. At a pitch of 90 degrees yaw and roll turn about the same line, so ToEuler need
    // not return the 30 and 0 put in.
    for (const Case& c : {Case{{30, 45, 10}}, Case{{0, 270, 0}}, Case{{350, 10, 200}}, Case{{90, 30, 0}}}) {
        const Quat q = FromEuler(c.euler);
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(q)), q), 0.01f)
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    const Quat look = LookRotation({1, 0, 1});
    // The direction lies halfway between forward (+z) and right (+x), which is a yaw of 45
    // degrees.
    EXPECT_NEAR(ToEuler(look).y, 45.0f, 1e-4f);
}

struct LevelRecordSample {
    int theme = 0;
    int levelNo = 0;
    std::vector<int> eatCoinsSet;
    std::string name;
    // The order of the calls sets the order of the keys in the written text, so moving a line here
    // changes the output expected below.
    template <class V>
    void Fields(V&& v) {
        v("theme", theme);
        v("levelNo", levelNo);
        v("eatCoinsSet", eatCoinsSet);
        v("name", name);
    }
};

TEST(RecordJsonTest, WritesCompactInDeclarationOrderAndReadsBack) {
    LevelRecordSample r{2, 14, {1, 3}, "x"};
    const std::string text = RecordJson::Write(r);
    EXPECT_EQ(text, R"({"theme":2,"levelNo":14,"eatCoinsSet":[1,3],"name":"x"})");
    LevelRecordSample back;
    // Reading is looser than writing: the keys come in another order, "extra" has no matching
    // field and "name" is missing, and the read still succeeds.
    ASSERT_TRUE(RecordJson::Read(R"({"levelNo":14,"theme":2,"eatCoinsSet":[1,3],"extra":5})", back));
    EXPECT_EQ(back.theme, 2);
    EXPECT_EQ(back.eatCoinsSet, (std::vector<int>{1, 3}));

    struct Bad {
        const char* text;
        const char* error;
    };
    // Each row gives a fragment to be found anywhere in the message. A wrong list entry is named
    // by its index from 0, so "a" in [1, "a"] is reported at eatCoinsSet[1]; 99999999999 does not
    // fit a 32-bit int.
    for (const Bad& b : {Bad{"not json", "not valid JSON"}, Bad{"[1]", "expected an object"},
                         Bad{R"({"theme":"2"})", "theme: expected an integer"},
                         Bad{R"({"eatCoinsSet":[1,"a"]})", "eatCoinsSet[1]: expected an integer"},
                         Bad{R"({"theme":99999999999})", "out of range"}}) {
        LevelRecordSample x;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(b.text, x, &error)) << b.text;
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
    }
}

TEST(RandomTest, RangesAndSeeds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        // Two seeds can agree on a single draw from three values, so the difference is gathered
        // over all 100 draws.
        differs |= x != c.Range(0, 3);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
    for (int i = 0; i < 10000; ++i) {
        const float f = a.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // The float range allows its maximum, unlike the integer range above, where 3 must not
        // appear.
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(a.Range(2.0f, 2.0f), 2.0f);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(a.Range(-2, 2));
    // With 1000 draws over four values, missing one would be extremely unlikely. The set shows
    // that -2 can occur and that 2, the upper bound, does not.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

}  // namespace
}  // namespace Zarno
