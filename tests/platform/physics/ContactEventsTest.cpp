/*
 * Checks which contact and trigger events reach which listeners, in what order and with what data.
 * Log attaches a listener that writes entries such as "ball.begin:Ground" to the shared journal,
 * the listener's label first and the other side's tag last, and keeps the latest contact it
 * received. The tests compare the journal exactly, so the order in which objects are created and
 * listeners added matters. They clear it between phases so that a comparison covers just the steps
 * since. Several tests change the scene from inside a handler, while the events of the same step
 * are still being delivered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

namespace Zarno::Test {
namespace {

using Journal = std::vector<std::string>;

class ContactEvents : public PhysicsFixture {
protected:
    // Steps until the journal has `entry` (at most `limit` steps); the number of steps taken.
    int StepUntil(const std::string& entry, int limit = 200) {
        // A step is taken before the first look, so an entry already in the journal gives 1, not
        // 0.
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (Count(entry) > 0) return i;
        }
        // Callers assert a result above 0, which turns running into the limit into a failure.
        return -1;
    }
};

TEST_F(ContactEvents, LandingBallBeginsThenStaysEachStepThenEndsWhenLifted) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0.0f, 1.0f, 0.0f});
    Log(ground, "ground");
    EventLog* ballLog = Log(ball, "ball");

    // Stops right on the landing step, so the journal holds the begins and no stays yet.
    ASSERT_GT(StepUntil("ball.begin:Ground"), 0);
    EXPECT_EQ(journal, (Journal{"ground.begin:Ball", "ball.begin:Ground"}))
        << "one begin per side, the first-registered collider's side first";
    // A reference into the log, which later steps overwrite, so the landing values are read before
    // any more steps.
    const Contact& c = ballLog->lastContact;
    EXPECT_EQ(c.other.Get(), ground);
    EXPECT_EQ(c.otherCollider.Get(), ground->GetComponent<BoxCollider>());
    EXPECT_EQ(c.collider.Get(), ball->GetComponent<SphereCollider>());
    EXPECT_TRUE(c.otherBody.IsEmpty()) << "the ground is static";
    ASSERT_FALSE(c.points.empty());
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f) << "the normal points from the ground toward the ball";
    EXPECT_NEAR(c.points[0].point.y, 0.0f, 0.02f);
    // Falling 0.5 m from rest gives about 3.1 m/s, so the bound holds only if the speed is taken
    // before the collision stops the ball.
    EXPECT_LT(c.relativeVelocity.y, -2.0f) << "the ball's impact velocity relative to the ground";

    journal.clear();
    Steps(10);
    // Ten steps with one entry for each of the two sides.
    ASSERT_EQ(journal.size(), 20u);
    for (std::size_t i = 0; i < journal.size(); i += 2) {
        EXPECT_EQ(journal[i], "ground.stay:Ball");
        EXPECT_EQ(journal[i + 1], "ball.stay:Ground");
    }

    journal.clear();
    ball->GetComponent<RigidBody>()->SetPosition({0.0f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(journal, (Journal{"ground.end:Ball", "ball.end:Ground"}));
    // Six steps in the air fall less than 0.1 m from a height of 5, so the ball cannot land again
    // and add events.
    Steps(5);
    EXPECT_EQ(journal.size(), 2u) << "no events while apart";
    EXPECT_EQ(world_->PairCount(), 0u);
}

TEST_F(ContactEvents, TriggersReportEnterStayExitAndNeverPush) {
    for (const bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic body moved by code" : "dynamic body");
        engine_.ResetScene("trigger");
        // Cleared along with the scene, so that the counts below cover this pass alone.
        journal.clear();
        engine_.BeginConstruction();
        GameObject* zone = engine_.CreateObject("zone");
        zone->SetTag("Goal");
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        engine_.EndConstruction();
        Log(zone, "zone");
        GameObject* ball = Ball({-3.0f, 0.0f, 0.0f});
        auto* rb = ball->GetComponent<RigidBody>();
        rb->SetUseGravity(false);
        rb->SetKinematic(kinematic);
        rb->SetVelocity({5.0f, 0.0f, 0.0f});
        Log(ball, "ball");

        for (int i = 0; i < 60; ++i) {
            // 0.1 m per step equals 5 m/s at 0.02 s, so the kinematic ball crosses the zone at the
            // dynamic ball's pace and both share the expected counts.
            if (kinematic) ball->SetPosition(ball->position() + Vec3(0.1f, 0.0f, 0.0f));
            Steps(1);
        }
        EXPECT_GT(ball->position().x, 2.0f);
        EXPECT_EQ(Count("zone.enter:Ball"), 1u);
        EXPECT_EQ(Count("ball.enter:Goal"), 1u);
        EXPECT_EQ(Count("zone.exit:Ball"), 1u);
        EXPECT_EQ(Count("ball.exit:Goal"), 1u);
        // Overlapping from x = -1 to 1: 2 m at 5 m/s, 20 steps less the enter step.
        EXPECT_NEAR(static_cast<double>(Count("ball.inside:Goal")), 19.0, 2.0);
        EXPECT_EQ(Count("ball.begin:Goal"), 0u) << "a trigger gives no contacts";
        if (!kinematic) {
            // Exact equality works because gravity is off and nothing else touches the ball, so
            // even a slight push would show.
            EXPECT_EQ(rb->Velocity(), Vec3(5.0f, 0.0f, 0.0f)) << "a trigger never pushes";
        }
        // The counts above guarantee that both entries exist, so neither search returns end().
        EXPECT_LT(std::find(journal.begin(), journal.end(), "ball.enter:Goal"),
                  std::find(journal.begin(), journal.end(), "ball.exit:Goal"));
    }
}

TEST_F(ContactEvents, ChildColliderEventsReachTheChildAndTheBodysObject) {
    GameObject* ground = Ground();
    Log(ground, "ground");
    engine_.BeginConstruction();
    GameObject* player = engine_.CreateObject("player");
    player->SetTag("Player");
    player->SetLocalPosition({0.0f, 2.0f, 0.0f});
    player->AddComponent<RigidBody>();
    GameObject* foot = engine_.CreateObject("foot", player);
    foot->SetTag("Foot");
    foot->SetLocalPosition({0.0f, -1.0f, 0.0f});
    auto* footShape = foot->AddComponent<SphereCollider>();
    footShape->radius = 0.25f;
    engine_.EndConstruction();
    EventLog* parentLog = Log(player, "player");
    Log(foot, "foot");

    Steps(100);
    EXPECT_EQ(Count("foot.begin:Ground"), 1u);
    EXPECT_EQ(Count("player.begin:Ground"), 1u);
    EXPECT_EQ(Count("ground.begin:Foot"), 1u) << "the other side names the collider's object";
    // The event reaches the object with the body, but the contact still names the child's sphere,
    // so a parent with several child shapes can tell them apart.
    EXPECT_EQ(parentLog->lastContact.collider.Get(), footShape) << "the body's object learns which collider";
    auto firstOf = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e); };
    // The collider's own object hears the event before the body's object, and a handler on the
    // parent may depend on that.
    EXPECT_LT(firstOf("foot.begin:Ground"), firstOf("player.begin:Ground"));
    // The body rests on its child sphere: origin 1 m above the sphere's centre.
    EXPECT_NEAR(player->position().y, 1.25f, 0.02f);
    EXPECT_NEAR(foot->position().y, 0.25f, 0.02f);
}

TEST_F(ContactEvents, LeavingTheSimulationEndsContactsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject* ground, GameObject* ball)> act;
        Journal atOnce;          // delivered during the call
        Journal afterNextFrame;  // what the next frame adds
    };
    // Disabling a component leaves both objects active, so both sides hear the end. A deactivated
    // or destroyed ground no longer hears anything, so just the ball is told. Destroy waits for
    // the end of the frame, so that case still gets one full step of stays before the end arrives.
    const Case cases[] = {
        {"ground collider disabled",
         [](GameObject* g, GameObject*) { g->GetComponent<BoxCollider>()->SetEnabled(false); },
         {"ground.end:Ball", "ball.end:Ground"},
         {}},
        {"ground deactivated",
         [](GameObject* g, GameObject*) { g->SetActive(false); },
         {"ball.end:Ground"},
         {}},
        {"ball's body disabled: its collider turns static, and static pairs give nothing",
         [](GameObject*, GameObject* b) { b->GetComponent<RigidBody>()->SetEnabled(false); },
         {"ground.end:Ball", "ball.end:Ground"},
         {}},
        {"ground destroyed: the end comes with the destruction at the end of the frame",
         [this](GameObject* g, GameObject*) { engine_.Destroy(g); },
         {},
         {"ground.stay:Ball", "ball.stay:Ground", "ball.end:Ground"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.ResetScene("case");
        journal.clear();
        GameObject* ground = Ground();
        GameObject* ball = Ball({0.0f, 0.6f, 0.0f});
        Log(ground, "ground");
        Log(ball, "ball");
        Steps(20);
        ASSERT_EQ(Count("ball.begin:Ground"), 1u);
        journal.clear();

        c.act(ground, ball);
        // Compared before another step runs, which separates what the call itself delivers from
        // what the next frame adds.
        EXPECT_EQ(journal, c.atOnce);
        journal.clear();
        Steps(1);
        EXPECT_EQ(journal, c.afterNextFrame);
        journal.clear();
        Steps(5);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // journal.
        EXPECT_TRUE(journal.empty()) << journal.front();
        EXPECT_EQ(world_->PairCount(), 0u);
    }
}

// Ends the pair of another collider from inside a handler.
class Saboteur : public Component {
public:
    std::function<void()> onBegin;
    void OnContactBegin(const Contact&) override {
        // The function is taken out before it runs, so a begin delivered while it is still running
        // finds onBegin empty and cannot run it twice.
        if (onBegin) std::exchange(onBegin, nullptr)();
    }
};

TEST_F(ContactEvents, APairEndedByAHandlerGetsNoFurtherEventsAndEndsOnlyWhereItBegan) {
    // Two balls land in the same step; pairs go ground-first, then ball A, then ball B.
    struct Case {
        const char* name;
        bool onGround;  // the handler sits on the ground (first side) instead of ball A
        bool disableA;  // it disables A's collider instead of B's
        Journal expected;
    };
    // In the first case the ground-A pair is delivered in full, then B is gone: no one heard B's
    // begin, so no one gets an end. In the second the ground has heard A's begin and is owed its
    // end at once, while A heard neither. B's pair then goes on as usual.
    const Case cases[] = {
        {"A's handler disables B, whose begin was not yet delivered",
         false,
         false,
         {"ground.begin:A", "a.begin:Ground"}},
        {"the ground's handler disables A before A heard its begin",
         true,
         true,
         {"ground.begin:A", "ground.end:A", "ground.begin:B", "b.begin:Ground"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.ResetScene("case");
        journal.clear();
        GameObject* ground = Ground();
        GameObject* a = Ball({-2.0f, 0.6f, 0.0f});
        GameObject* b = Ball({2.0f, 0.6f, 0.0f});
        a->SetTag("A");
        b->SetTag("B");
        // The ground's log is added before the Saboteur, and the expected journal has the begin
        // ahead of the end that the Saboteur causes.
        Log(ground, "ground");
        auto* saboteur = (c.onGround ? ground : a)->AddComponent<Saboteur>();
        Log(a, "a");
        Log(b, "b");
        GameObject* victim = c.disableA ? a : b;
        // Captures the pointer by value, since the function is stored in the component and runs
        // later, during a step.
        saboteur->onBegin = [victim] { victim->GetComponent<SphereCollider>()->SetEnabled(false); };
        ASSERT_GT(StepUntil("ground.begin:A"), 0);
        EXPECT_EQ(journal, c.expected) << "the landing step";
        journal.clear();
        Steps(5);
        // Tags are upper case and log labels lower case, so the search finds entries that name the
        // disabled ball as the other side.
        for (const std::string& e : journal)
            EXPECT_EQ(e.find(c.disableA ? "A" : "B"), std::string::npos) << e;
    }
}

// Runs an action the first time it hears a stay.
class OnFirstStay : public Component {
public:
    std::function<void()> action;
    void OnContactStay(const Contact&) override {
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(ContactEvents, AListenerAddedToAnObjectAlreadyTouchingHearsTheStaysAndTheEnd) {
    for (const bool fromHandler : {false, true}) {
        SCOPED_TRACE(fromHandler ? "added by another pair's handler: it hears the same step's stay"
                                 : "added between frames");
        engine_.ResetScene("case");
        journal.clear();
        Ground();
        GameObject* a = Ball({-2.0f, 0.6f, 0.0f});
        GameObject* b = Ball({2.0f, 0.6f, 0.0f});
        // Its action is empty during the settling steps below, so the stays it hears in that time
        // do nothing.
        auto* trigger = a->AddComponent<OnFirstStay>();
        Steps(20);  // both rest; nothing on B's pair listens
        ASSERT_EQ(world_->PairCount(), 2u);

        EventLog* log = nullptr;
        // Captures local variables by reference; in the handler case it runs inside the single
        // step below, while they are still alive.
        auto add = [&] { log = Log(b, "b"); };
        if (fromHandler)
            trigger->action = add;  // A's pair comes first: B's stay follows in the same step
        else
            add();
        Steps(1);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(journal, Journal{"b.stay:Ground"}) << "no begin: the pair began before";
        EXPECT_FALSE(log->lastContact.points.empty());
        EXPECT_NEAR(log->lastContact.normal.y, 1.0f, 1e-3f);

        journal.clear();
        b->GetComponent<RigidBody>()->SetPosition({2.0f, 5.0f, 0.0f});
        Steps(1);
        // The listener never heard a begin, but having heard a stay it is still owed the end.
        EXPECT_EQ(journal, Journal{"b.end:Ground"});
    }
}

TEST_F(ContactEvents, ContactsReportABodysOwnVelocityAfterAnEarlierBodyLeft) {
    Ground();
    GameObject* first = Ball({-2.0f, 0.6f, 0.0f});
    GameObject* faller = Ball({2.0f, 3.0f, 0.0f});
    EventLog* log = Log(faller, "faller");
    Steps(5);
    // Takes an earlier body out of the simulation while the faller is in the air; the contact must
    // then still report the faller's velocity and not that of another body.
    first->GetComponent<RigidBody>()->SetEnabled(false);
    const auto* body = faller->GetComponent<RigidBody>();
    Vec3 before(0.0f);
    for (int i = 0; i < 100 && Count("faller.begin:Ground") == 0; ++i) {
        // Sampled ahead of each step, so when the loop stops it holds the velocity with which the
        // ball entered its landing step.
        before = body->velocity;
        Steps(1);
    }
    ASSERT_EQ(Count("faller.begin:Ground"), 1u);
    EXPECT_LT(before.y, -2.0f);
    EXPECT_EQ(log->lastContact.relativeVelocity, before)
        << "its velocity before the landing step; the ground is still";
}

TEST_F(ContactEvents, BodiesLeavingInAnyOrderLeaveTheOthersReportingThemselves) {
    constexpr int kBalls = 5;
    // Covers the first, the last and middle bodies leaving, several in falling and rising order,
    // and all but one. Any bookkeeping that moves other bodies' entries when one leaves has to
    // come through all of these.
    const std::vector<std::vector<int>> orders = {{0}, {4}, {2, 0}, {4, 3, 1}, {0, 1, 2, 3}};
    for (const std::vector<int>& leaving : orders) {
        SCOPED_TRACE(::testing::Message()
                     << "leaving first: ball " << leaving.front() << " of " << leaving.size());
        engine_.ResetScene("case");
        journal.clear();
        Ground();
        std::vector<RigidBody*> bodies;
        std::vector<EventLog*> logs;
        std::vector<std::string> landings;  // each ball's begin with the ground
        for (int i = 0; i < kBalls; ++i) {
            // Balls stand 2 m apart so they do not touch each other, and their heights rise by 0.5
            // m so they land at different steps with different speeds. A mixed-up velocity would
            // therefore show.
            GameObject* b = Ball({2.0f * float(i), 1.0f + 0.5f * float(i), 0.0f});
            bodies.push_back(b->GetComponent<RigidBody>());
            // Braces make a two-character string such as "b3"; parentheses would be read as a
            // count and a fill character.
            const std::string label{'b', char('0' + i)};
            logs.push_back(Log(b, label));
            landings.push_back(label + ".begin:Ground");
        }
        // Three steps fall about 0.02 m, so no ball has landed when the chosen ones leave.
        Steps(3);
        for (const int i : leaving) bodies[std::size_t(i)]->SetEnabled(false);
        // Each one still in lands with its own velocity as the contact's, and its field reports it.
        std::vector<bool> landed(kBalls, false);
        // Those that left are marked as landed from the start, so the loop skips them and the
        // final count can still require all five.
        for (const int i : leaving) landed[std::size_t(i)] = true;
        std::vector<Vec3> before(kBalls);
        for (int step = 0; step < 150; ++step) {
            for (int i = 0; i < kBalls; ++i) before[std::size_t(i)] = bodies[std::size_t(i)]->velocity;
            Steps(1);
            for (int i = 0; i < kBalls; ++i) {
                const auto k = std::size_t(i);
                if (landed[k]) continue;
                EXPECT_EQ(bodies[k]->velocity, bodies[k]->Velocity()) << "ball " << i;
                if (Count(landings[k]) == 0) continue;
                landed[k] = true;
                EXPECT_EQ(logs[k]->lastContact.relativeVelocity, before[k]) << "ball " << i;
            }
        }
        EXPECT_EQ(std::count(landed.begin(), landed.end(), true), kBalls);
        // For the order 4, 3, 1 this leaves 5 - 3 = 2 bodies.
        EXPECT_EQ(world_->BodyCount(), std::size_t(kBalls) - leaving.size());
    }
}

// On landing, copies a template into the scene and destroys its own object.
class Spawner : public Component {
public:
    ObjectHandle templ;
    ObjectHandle spawned;
    void OnContactBegin(const Contact& c) override {
        // Other contacts and an unset or dead template are passed over, so the copy is made only
        // on landing on the ground.
        if (!c.other->CompareTag("Ground") || !templ) return;
        GameObject* copy = engine().Instantiate(*templ.Get());
        copy->SetPosition({3.0f, 2.0f, 0.0f});
        // The template was deactivated to keep it out of the simulation, so its copy is switched
        // on here, after it has been placed.
        copy->SetActive(true);
        spawned = copy->handle();
        // Handlers may change bodies freely too.
        object().GetComponent<RigidBody>()->SetKinematic(true);
        // The object lasts until the end of the frame, so destroying it from its own handler is
        // allowed and the events still due this step can reach it.
        engine().Destroy(&object());
    }
};

TEST_F(ContactEvents, HandlersMayCopyTemplatesAndDestroyObjects) {
    GameObject* ground = Ground();
    Log(ground, "ground");
    GameObject* templ = Ball({0.0f, 0.0f, 0.0f}, 0.3f);
    templ->SetTag("Copy");
    templ->SetActive(false);
    GameObject* ball = Ball({0.0f, 1.0f, 0.0f});
    auto* spawner = ball->AddComponent<Spawner>();
    spawner->templ = templ->handle();
    Log(ball, "ball");
    // The ball is gone after the steps below, so its handle is kept to ask whether it still
    // exists; a raw pointer would dangle.
    const ObjectHandle ballHandle = ball->handle();

    Steps(150);
    EXPECT_FALSE(ballHandle) << "destroyed at the end of its landing frame";
    EXPECT_EQ(Count("ball.begin:Ground"), 1u);
    EXPECT_EQ(Count("ground.end:Ball"), 1u) << "the destruction ended its contact";
    EXPECT_EQ(Count("ground.begin:Copy"), 1u) << "the copy takes part from the next step";
    GameObject* copy = nullptr;
    for (GameObject* o : engine_.FindWithTag("Copy")) copy = o;
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->position().y, 0.3f, 0.02f);
    EXPECT_NEAR(copy->position().x, 3.0f, 0.05f);
    // Only the copy's pair with the ground is left: the ball's ended with its destruction and the
    // template stays inactive.
    EXPECT_EQ(world_->PairCount(), 1u);
}

}  // namespace
}  // namespace Zarno::Test
