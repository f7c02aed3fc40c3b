/*
 * Tests ContactTracker by itself, with touches fed in by hand and no physics world. A step runs
 * from BeginStep through StagePoint and AddTouch calls to EndStep, after which Events lists what
 * began, stayed or ended compared with the step before. The Tracker helper turns this into short
 * text, so a whole history of a pair can be written as a table row. The later tests call the
 * tracker directly to check who is owed an end, what happens when a slot is reused, and how points
 * and velocities are turned to the pair's first side.
 */
#include "platform/physics/ContactTracker.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Zarno {
namespace {

using Kind = ContactTracker::EventKind;

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Begin:
            return "begin";
        case Kind::Stay:
            return "stay";
        case Kind::End:
            return "end";
        case Kind::Enter:
            return "enter";
        case Kind::StayInside:
            return "inside";
        case Kind::Exit:
            return "exit";
    }
    // Reached only by a value outside the listed kinds; the odd text then shows up in the
    // comparison.
    return "?";
}

// Colliders named by one letter: A and B solid, T a trigger. Touches are written "AB BT", a pair per
// word, the first letter as Bullet's first object.
class Tracker {
public:
    Tracker() {
        // The joining order matters: a pair's first side is the one that joined earlier, so the
        // expected texts read AB, AT and BT.
        for (const char name : {'A', 'B', 'T'}) Join(name);
    }

    void Join(char name) {
        ContactTracker::Side side;
        side.trigger = name == 'T';
        const std::uint32_t slot = tracker.Join(side);
        slots[name] = slot;
        // Keyed by sequence and not by slot, because a slot can pass to another collider. Entries
        // of departed colliders stay, so a late end can still be named.
        names[tracker.SideAt(slot).sequence] = name;
    }

    // One step with these touches; its events, as "kind:XY" with the pair's first side first.
    std::string Step(const std::string& touches) {
        tracker.BeginStep();
        std::istringstream words(touches);
        for (std::string w; words >> w;) {
            // Staged points belong to the AddTouch that follows, so the point has to come first.
            tracker.StagePoint({Vec3(0.0f), Vec3(0.0f, 1.0f, 0.0f), 0.0f});
            tracker.AddTouch(slots.at(w[0]), slots.at(w[1]), Vec3(0.0f), Vec3(0.0f));
        }
        tracker.EndStep();
        return Describe(tracker.Events());
    }

    // The events owed when the collider leaves.
    std::string Leave(char name) {
        std::vector<ContactTracker::Event> owed;
        // The slot number remains in the map after this, so the same letter must not be used in a
        // touch again until Join replaces it.
        tracker.Leave(slots.at(name), owed);
        return Describe(owed);
    }

    std::string Describe(const std::vector<ContactTracker::Event>& events) const {
        std::string out;
        for (const ContactTracker::Event& e : events) {
            if (!out.empty()) out += ' ';
            // Names come from the sides stored in the event, so an end can still be described
            // after its collider left.
            out += std::string(KindName(e.kind)) + ":" + names.at(e.sides[0].sequence) +
                   names.at(e.sides[1].sequence);
        }
        return out;
    }

    std::uint64_t Key(char a, char b) const {
        return ContactTracker::KeyOf(tracker.SideAt(slots.at(a)).sequence,
                                     tracker.SideAt(slots.at(b)).sequence);
    }

    ContactTracker tracker;
    std::map<char, std::uint32_t> slots;
    std::map<std::uint32_t, char> names;  // by sequence
};

TEST(ContactTracker, PairSequencesGiveBeginStayEndInKeyOrder) {
    // A step is its touches; "-X" lets X leave after the step (what it owes is listed after a "|"),
    // "+X" lets X join again.
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> expected;
    };
    // "TB BA AT" comes out as AB, AT, BT whatever the order of touches or of the letters within
    // one. In the last row A rejoins with a later sequence than B, so the same two colliders now
    // form the pair BA.
    const Case cases[] = {
        {"a collision begins, stays, ends", {"AB", "AB", ""}, {"begin:AB", "stay:AB", "end:AB"}},
        {"a trigger enters, stays inside, exits", {"AT", "TA", ""}, {"enter:AT", "inside:AT", "exit:AT"}},
        {"sorted by pair, whatever the order of the manifolds",
         {"TB BA AT", ""},
         {"begin:AB enter:AT enter:BT", "end:AB exit:AT exit:BT"}},
        {"two manifolds of one pair are one pair", {"AB BA", "AB", ""}, {"begin:AB", "stay:AB", "end:AB"}},
        {"pairs come and go each on its own",
         {"AB", "AB AT", "AT", ""},
         {"begin:AB", "stay:AB enter:AT", "end:AB inside:AT", "exit:AT"}},
        {"a collider leaving mid-step ends its pairs at once, and only once",
         {"AB BT", "-B", "AT", ""},
         {"begin:AB enter:BT", "| end:AB exit:BT", "enter:AT", "exit:AT"}},
        {"as many manifolds as the step before but other pairs: sorted afresh",
         {"BT AB", "AB AT", ""},
         {"begin:AB enter:BT", "stay:AB enter:AT exit:BT", "end:AB exit:AT"}},
        {"one that leaves and joins again begins afresh, now the later side",
         {"AB", "-A", "+A", "AB", ""},
         {"begin:AB", "| end:AB", "", "begin:BA", "end:BA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tracker t;
        std::vector<std::string> got;
        for (const std::string& step : c.steps) {
            // An empty step matches neither prefix and goes to Step with no touches, which is how
            // a row ends its remaining pairs.
            if (step.starts_with("-")) {
                got.push_back("| " + t.Leave(step[1]));
            } else if (step.starts_with("+")) {
                t.Join(step[1]);
                // A join gives no events; the empty entry keeps the results lined up with the
                // expected list.
                got.emplace_back();
            } else {
                got.push_back(t.Step(step));
            }
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(t.tracker.PairCount(), 0u) << "every case ends apart";
    }
}

TEST(ContactTracker, EndsAreOwedOnlyToTheSidesThatHeardTheBegin) {
    Tracker t;
    t.Step("AB AT");
    const std::uint64_t ab = t.Key('A', 'B');
    // Tell records a delivery to one side, 0 being the first. Here A is marked for the pair AB,
    // and nobody for AT.
    EXPECT_TRUE(t.tracker.Tell(ab, 0)) << "A heard its begin; B's was never delivered";
    EXPECT_EQ(t.Step("AB AT"), "stay:AB inside:AT");
    EXPECT_EQ(t.tracker.Events()[0].told, 1u) << "what was told carries over to the stay";

    // A handler disables A while this step's events are being delivered.
    std::vector<ContactTracker::Event> owed;
    // Leaving ends both of A's pairs, and told on each owed event says which sides should hear it:
    // the first side for AB, none for AT.
    t.tracker.Leave(t.slots.at('A'), owed);
    ASSERT_EQ(t.Describe(owed), "end:AB exit:AT");
    EXPECT_EQ(owed[0].told, 1u);
    EXPECT_EQ(owed[1].told, 0u) << "no one heard the trigger's enter";
    EXPECT_EQ(owed[0].pointCount, 0u);
    EXPECT_FALSE(t.tracker.HasPair(ab)) << "the step's pending stay is to be skipped";
    // Once the pair is gone, Tell refuses, so an event still waiting in the step's list cannot be
    // marked as delivered.
    EXPECT_FALSE(t.tracker.Tell(ab, 1));
    // The list must not change while someone is walking through it, so pairs that ended are
    // skipped by asking HasPair, not by removing their events.
    EXPECT_EQ(t.Describe(t.tracker.Events()), "stay:AB inside:AT") << "the step's list stays as it was";
    EXPECT_EQ(t.tracker.Registered(), 2u);
}

TEST(ContactTracker, AnEndKeepsItsSidesWhenTheirColliderLeavesAndAnotherTakesItsSlot) {
    Tracker t;
    t.Step("AB");
    ASSERT_EQ(t.Step(""), "end:AB");
    // Copied along with B's side below, so both can be compared after the slot has changed hands.
    const ContactTracker::Event end = t.tracker.Events()[0];
    const ContactTracker::Side b = t.tracker.SideAt(t.slots.at('B'));
    // A handler delivering an earlier event of the step lets B leave, and C joins in its slot.
    const std::uint32_t slot = t.slots.at('B');
    std::vector<ContactTracker::Event> owed;
    t.tracker.Leave(slot, owed);
    EXPECT_TRUE(owed.empty()) << "the pair had ended already";
    t.Join('C');
    // The rest of the test means something only if C really took over B's slot.
    ASSERT_EQ(t.slots.at('C'), slot);
    // SideOf answers for the event and still gives B, while SideAt answers for the slot and by now
    // gives C. Code that delivers an end has to use the former.
    EXPECT_EQ(t.tracker.SideOf(end, 1).sequence, b.sequence) << "the end still names B";
    EXPECT_NE(t.tracker.SideAt(slot).sequence, b.sequence);
}

TEST(ContactTracker, PointsAndVelocityAreToldFromThePairsFirstSide) {
    Tracker t;
    const Vec3 velocityA(1.0f, 0.0f, 0.0f);
    const Vec3 velocityB(0.0f, -2.0f, 0.0f);
    t.tracker.BeginStep();
    // Bullet met B first: its normal points toward B.
    t.tracker.StagePoint({Vec3(0.0f, 0.5f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), -0.01f});
    t.tracker.StagePoint({Vec3(1.0f, 0.5f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), 0.0f});
    // The velocities follow the order of the slots, B's before A's. The pair's first side is A, so
    // this touch has to be turned round: its normals flip to point toward A and the velocity
    // becomes A's minus B's, (1, 2, 0).
    t.tracker.AddTouch(t.slots.at('B'), t.slots.at('A'), velocityB, velocityA);
    t.tracker.StagePoint({Vec3(2.0f, 0.5f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 0.005f});
    // This touch already has A first and its normal toward A, so it must be left as it is.
    // Flipping every touch would break here.
    t.tracker.AddTouch(t.slots.at('A'), t.slots.at('B'), velocityA, velocityB);
    t.tracker.EndStep();

    ASSERT_EQ(t.tracker.Events().size(), 1u);
    const ContactTracker::Event& e = t.tracker.Events()[0];
    EXPECT_EQ(e.relativeVelocity, velocityA - velocityB);
    ASSERT_EQ(e.pointCount, 3u) << "both manifolds' points, in the order they came";
    for (std::uint32_t k = 0; k < e.pointCount; ++k) {
        const ContactTracker::Point& p = t.tracker.PointAt(e.pointBegin + k);
        EXPECT_EQ(p.normal, Vec3(0.0f, -1.0f, 0.0f)) << "toward A, the first side";
        // The points were staged with x = 0, 1, 2, so the index doubles as the expected value and
        // shows that their order survived the merge.
        EXPECT_EQ(p.point.x, static_cast<float>(k));
    }
}

TEST(ContactTracker, EachPairKeepsItsOwnPointsWhenOthersHaveSeveralManifolds) {
    Tracker t;
    // Point x names its pair: AB (two manifolds) 1 and 2, AT 3, BT 4; gathered out of key order.
    auto point = [](float x) {
        return ContactTracker::Point{Vec3(x, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), 0.0f};
    };
    // The second pass repeats the same touches, so its events are stays; the points must be
    // gathered just as well when the earlier sorting is reused.
    for (int step = 0; step < 2; ++step) {
        t.tracker.BeginStep();
        t.tracker.StagePoint(point(4.0f));
        t.tracker.AddTouch(t.slots.at('B'), t.slots.at('T'), Vec3(0.0f), Vec3(0.0f));
        t.tracker.StagePoint(point(1.0f));
        t.tracker.AddTouch(t.slots.at('A'), t.slots.at('B'), Vec3(0.0f), Vec3(0.0f));
        t.tracker.StagePoint(point(3.0f));
        t.tracker.AddTouch(t.slots.at('A'), t.slots.at('T'), Vec3(0.0f), Vec3(0.0f));
        // AB's second manifold comes after those of other pairs, so its points do not arrive next
        // to each other and must be brought together into one range.
        t.tracker.StagePoint(point(2.0f));
        t.tracker.AddTouch(t.slots.at('A'), t.slots.at('B'), Vec3(0.0f), Vec3(0.0f));
        t.tracker.EndStep();
        SCOPED_TRACE(step == 0 ? "begin" : "stay, the order of the step before reused");
        std::vector<std::vector<float>> got;
        for (const ContactTracker::Event& e : t.tracker.Events()) {
            // One list per event, read from pointBegin for pointCount entries; a range that ran
            // into its neighbour would show a foreign number.
            got.emplace_back();
            for (std::uint32_t k = 0; k < e.pointCount; ++k)
                got.back().push_back(t.tracker.PointAt(e.pointBegin + k).point.x);
        }
        EXPECT_EQ(got, (std::vector<std::vector<float>>{{1.0f, 2.0f}, {3.0f}, {4.0f}}));
    }
}

}  // namespace
}  // namespace Zarno
