#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/StepMask.h"

namespace Zarno {

// The bookkeeping of touching pairs, in plain data: which colliders take part (by slot), which pairs
// touch this step, how that differs from the last step, and the events that follow from it. It knows
// nothing of Bullet or of components; the world feeds it each step's touches and delivers its events.
//
// A registered collider has a slot (reused after it leaves) and a sequence (never reused, so the order of
// registration). A pair is keyed by its two sequences, lower first, and everything about a pair is told
// from the lower-sequence side: its first side. Events come out sorted by key, so in the same order on
// every run.
class ContactTracker {
public:
    enum class EventKind : std::uint8_t { Begin, Stay, End, Enter, StayInside, Exit };
    static constexpr std::size_t kEventKinds = 6;

    // What an event needs about one side, copied when the collider joins.
    struct Side {
        Handle<Component> collider;
        ObjectHandle object;
        Handle<Component> body;
        ObjectHandle bodyObject;  // empty when the body is on the collider's own object
        std::uint32_t sequence = 0;
        bool trigger = false;  // as it was when it joined
        // The event steps that some component on its objects may override: a step outside it has no
        // listener on this side. The world keeps it (all steps until it knows better).
        StepMask listens = ~StepMask{0};
    };
    struct Point {
        Vec3 point;
        Vec3 normal;  // toward the pair's first side
        float separation;
    };
    // One side of an event: its slot and the registration that held the slot then.
    struct SideRef {
        std::uint32_t slot;
        std::uint32_t sequence;
    };
    // Small, as a steady scene makes one per touching pair and step; the sides' details are read with
    // SideOf.
    struct Event {
        EventKind kind;
        std::uint8_t told;  // bit per side: it heard the begin (ends and exits go only there)
        StepMask listens;   // both sides' listening steps when the event was made
        std::uint64_t key;
        SideRef sides[2];
        std::uint32_t pointBegin;
        std::uint32_t pointCount;  // none for ends and exits
        Vec3 relativeVelocity;     // first side minus second, m/s; zero for ends and exits
        std::uint32_t pairIndex;   // where the pair stood among the current pairs then: a search hint
        std::uint32_t kept;        // ends and exits: where their sides were kept
    };

    // Ends and exits are owed to the sides that heard the begin, whatever happened since.
    static bool Owed(EventKind kind) { return kind == EventKind::End || kind == EventKind::Exit; }

    // Registration. Join hands out a slot and the next sequence (side.sequence is overwritten).
    std::uint32_t Join(const Side& side);
    // Ends the slot's pairs now: their end / exit events are appended to `owed`, and the events of this
    // step that are still to come for those pairs are skipped by the deliverer (HasPair is false). Then
    // the slot is free.
    void Leave(std::uint32_t slot, std::vector<Event>& owed);
    const Side& SideAt(std::uint32_t slot) const { return slots_[slot]; }
    // An event's side as it was when the event was made. An end or exit keeps its sides (their colliders
    // may leave before it is delivered) until the next BeginStep; a begin or stay reads them from the
    // slots, which hold them while the pair exists (HasPair). The reference lasts until the next Join.
    const Side& SideOf(const Event& event, int side) const;
    // The slot's listening steps (see Side::listens); the events made from now on carry them.
    void SetListens(std::uint32_t slot, StepMask steps) {
        slots_[slot].listens = steps;
        compact_[slot].listens = steps;
    }
    // One past the highest slot handed out (free slots included).
    std::uint32_t SlotEnd() const { return static_cast<std::uint32_t>(slots_.size()); }
    std::size_t Registered() const { return registered_; }

    // This step's touches. Points staged since the last AddTouch belong to the next one; their normals
    // point toward slotA's side. Velocities are each side's before the step, m/s.
    void BeginStep();
    void StagePoint(const Point& point) { staged_.push_back(point); }
    void AddTouch(std::uint32_t slotA, std::uint32_t slotB, const Vec3& velocityA, const Vec3& velocityB);
    // For a manifold that Bullet left as it was in the last step (neither object was active): Again when
    // its pair had this one touch (the pair's points are staged anew, toward its first side, and the
    // touch added with these velocities), Apart when the pair did not touch, Unknown when the pair had
    // several touches (stage from the manifold then).
    enum class Repeat : std::uint8_t { Again, Apart, Unknown };
    // `hint` is where the pair was last found among the current pairs (kNoHint when unknown); it is set to
    // where it is found now.
    Repeat RepeatTouch(std::uint32_t slotA, std::uint32_t slotB, const Vec3& velocityA, const Vec3& velocityB,
                       std::uint32_t& hint);
    // This step's staged points so far.
    std::size_t StagedCount() const { return staged_.size(); }
    const Point& StagedAt(std::size_t index) const { return staged_[index]; }
    // Compares this step's touches with the last step's: one Begin / Stay / End (triggers: Enter /
    // StayInside / Exit) per pair, sorted by key. The touches become the current pairs.
    void EndStep();
    const std::vector<Event>& Events() const { return events_; }

    // The current pairs (touching after the last step, less what has left since).
    std::size_t PairCount() const { return pairs_.size(); }
    // `hint` is an event's pairIndex: where the pair is found at once unless pairs have left since.
    bool HasPair(std::uint64_t key, std::uint32_t hint = kNoHint) const {
        return FindPair(key, hint) != nullptr;
    }
    // Records that `side` heard the pair's begin (or a stay); false when the pair has ended.
    bool Tell(std::uint64_t key, int side, std::uint32_t hint = kNoHint);
    static constexpr std::uint32_t kNoHint = ~std::uint32_t{0};
    const Point& PointAt(std::uint32_t index) const { return points_[index]; }

    static std::uint64_t KeyOf(std::uint32_t sequenceA, std::uint32_t sequenceB);

private:
    struct Touch {  // one manifold's touching points
        std::uint64_t key;
        std::uint32_t slots[2];
        std::uint32_t order;
        std::uint32_t pointBegin;
        std::uint32_t pointCount;
        Vec3 relativeVelocity;
    };
    struct Pair {
        std::uint64_t key;
        std::uint32_t slots[2];
        std::uint32_t pointBegin;
        std::uint32_t pointCount;
        Vec3 relativeVelocity;
        std::uint32_t touches;  // how many manifolds touched
        std::uint8_t told;
        bool trigger;
    };

    const Pair* FindPair(std::uint64_t key, std::uint32_t hint) const;
    Pair* FindPair(std::uint64_t key, std::uint32_t hint);
    void MergeTouches();
    Event MakeEvent(EventKind kind, const Pair& pair, std::uint32_t index);

    std::vector<Side> slots_;  // sequence 0 marks a free slot
    struct Compact {           // what gathering and making events read of a slot, packed
        std::uint32_t sequence = 0;
        StepMask listens = 0;
        bool trigger = false;
    };
    std::vector<Compact> compact_;  // by slot, as slots_
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t nextSequence_ = 1;
    std::size_t registered_ = 0;

    // Kept between steps, so that a steady scene allocates nothing.
    std::vector<Point> staged_;    // this step's points, by touch
    std::size_t stagedBegin_ = 0;  // the first point of the next touch
    std::vector<Touch> touches_;
    std::vector<std::uint64_t> lastKeys_;   // the last sorted step's touch keys, in gathering order
    std::vector<std::uint32_t> sortOrder_;  // the touches' indices, sorted by key and then order
    std::vector<Point> points_;             // the current pairs' points, each pair's contiguous
    std::vector<Pair> pairs_;               // sorted by key
    std::vector<Pair> merged_;
    std::vector<Event> events_;
    std::vector<Side> kept_;  // the sides of this step's ends and exits and of those owed since, in twos
};

}  // namespace Zarno
