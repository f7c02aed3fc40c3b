/*
 * Turns the touches of one step into begin, stay and end events by comparing them with the pairs
 * of the step before. A step runs BeginStep, then StagePoint with AddTouch, or RepeatTouch, for
 * the manifolds, then EndStep, which sorts and merges the touches and walks the result against
 * pairs_. Between steps pairs_ and points_ describe the current contacts, and Leave may take pairs
 * out. compact_ mirrors part of slots_ by index, so the two are written together.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Assert.h"

namespace Zarno {

namespace {

std::uint32_t Index(std::size_t i) {
    return static_cast<std::uint32_t>(i);
}

}  // namespace

std::uint64_t ContactTracker::KeyOf(std::uint32_t sequenceA, std::uint32_t sequenceB) {
    const std::uint32_t lo = std::min(sequenceA, sequenceB);
    const std::uint32_t hi = std::max(sequenceA, sequenceB);
    // The lower sequence fills the high 32 bits, so sorting by key sorts by first side, then by
    // second. Sequences 7 and 3 give 3 * 2^32 + 7 in either argument order.
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// ----- registration -----

std::uint32_t ContactTracker::Join(const Side& side) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        compact_.emplace_back();
    }
    slots_[slot] = side;
    // Counting starts at 1, which leaves 0 to mark a free slot. A reused slot gets a new sequence,
    // so keys made from its former holder do not match it.
    slots_[slot].sequence = nextSequence_++;
    compact_[slot] = {slots_[slot].sequence, side.listens, side.trigger};
    ++registered_;
    return slot;
}

// Events are made before the slot is cleared, because MakeEvent copies both sides out of slots_.
// The erase keeps the remaining pairs in key order, which FindPair and EndStep need. Touches
// already gathered are not removed, so call this outside the span from BeginStep to EndStep, and
// once per Join, since it puts the slot on the free list.
void ContactTracker::Leave(std::uint32_t slot, std::vector<Event>& owed) {
    auto involves = [slot](const Pair& p) { return p.slots[0] == slot || p.slots[1] == slot; };
    const std::size_t before = owed.size();
    for (const Pair& p : pairs_) {
        if (involves(p)) owed.push_back(MakeEvent(p.trigger ? EventKind::Exit : EventKind::End, p, kNoHint));
    }
    if (owed.size() != before) std::erase_if(pairs_, involves);
    slots_[slot] = Side{};
    compact_[slot] = {};
    freeSlots_.push_back(slot);
    --registered_;
}

// ----- gathering and diffing -----

void ContactTracker::BeginStep() {
    // The last step's events, and the ends owed since, have all been delivered.
    kept_.clear();
    // points_ and pairs_ stay filled: RepeatTouch copies from them and EndStep compares against
    // pairs_.
    staged_.clear();
    stagedBegin_ = 0;
    touches_.clear();
}

void ContactTracker::AddTouch(std::uint32_t slotA, std::uint32_t slotB, const Vec3& velocityA,
                              const Vec3& velocityB) {
    const std::uint32_t sequenceA = compact_[slotA].sequence;
    const std::uint32_t sequenceB = compact_[slotB].sequence;
    // Normals, slots and velocity are all turned to the side with the lower sequence. With slotA
    // at sequence 7 and slotB at 3, slotB becomes side 0, the staged normals are negated and the
    // velocity is B minus A.
    const bool flip = sequenceA > sequenceB;
    const auto begin = static_cast<std::uint32_t>(stagedBegin_);
    const auto end = static_cast<std::uint32_t>(staged_.size());
    if (flip) {
        for (std::uint32_t k = begin; k < end; ++k) staged_[k].normal = -staged_[k].normal;
    }
    stagedBegin_ = end;
    Touch t;
    t.slots[0] = flip ? slotB : slotA;
    t.slots[1] = flip ? slotA : slotB;
    t.key = KeyOf(sequenceA, sequenceB);
    t.order = static_cast<std::uint32_t>(touches_.size());
    t.pointBegin = begin;
    t.pointCount = end - begin;
    t.relativeVelocity = flip ? velocityB - velocityA : velocityA - velocityB;
    touches_.push_back(t);
}

ContactTracker::Repeat ContactTracker::RepeatTouch(std::uint32_t slotA, std::uint32_t slotB,
                                                   const Vec3& velocityA, const Vec3& velocityB,
                                                   std::uint32_t& hint) {
    const Pair* pair = FindPair(KeyOf(compact_[slotA].sequence, compact_[slotB].sequence), hint);
    if (pair == nullptr) return Repeat::Apart;
    hint = Index(static_cast<std::size_t>(pair - pairs_.data()));
    // A pair of several touches holds their points merged, with no record of which manifold gave
    // which, so a single touch cannot be taken out again.
    if (pair->touches != 1) return Repeat::Unknown;
    for (std::uint32_t k = 0; k < pair->pointCount; ++k) staged_.push_back(points_[pair->pointBegin + k]);
    const bool aFirst = pair->slots[0] == slotA;
    // The pair's slots are already lower sequence first, so AddTouch does not flip the copied
    // normals; only the velocities may need swapping.
    AddTouch(pair->slots[0], pair->slots[1], aFirst ? velocityA : velocityB, aFirst ? velocityB : velocityA);
    return Repeat::Again;
}

void ContactTracker::MergeTouches() {
    // Touches come in the order of Bullet's manifolds, which stays as it was while no pair starts or
    // stops touching: then the last step's sorting order holds again.
    bool same = touches_.size() == lastKeys_.size();
    for (std::size_t i = 0; same && i < touches_.size(); ++i) same = touches_[i].key == lastKeys_[i];
    if (!same) {
        lastKeys_.resize(touches_.size());
        sortOrder_.resize(touches_.size());
        for (std::size_t i = 0; i < touches_.size(); ++i) {
            lastKeys_[i] = touches_[i].key;
            sortOrder_[i] = Index(i);
        }
        std::sort(sortOrder_.begin(), sortOrder_.end(), [this](std::uint32_t a, std::uint32_t b) {
            const Touch& ta = touches_[a];
            const Touch& tb = touches_[b];
            // The gathering order breaks ties, so the touches of one pair keep a fixed order
            // although std::sort is not stable.
            return ta.key != tb.key ? ta.key < tb.key : ta.order < tb.order;
        });
    }
    // One pair per key, its points contiguous: a pair of one touch keeps its points where they were
    // staged, the points of a pair of several are copied after all the staged ones, in touch order.
    // The touches are read through the sorting order, in place.
    merged_.clear();
    const std::size_t count = sortOrder_.size();
    for (std::size_t i = 0; i < count;) {
        const Touch& first = touches_[sortOrder_[i]];
        Pair p;
        p.key = first.key;
        p.slots[0] = first.slots[0];
        p.slots[1] = first.slots[1];
        // The first touch in gathering order gives the velocity for the whole pair.
        p.relativeVelocity = first.relativeVelocity;
        p.told = 0;
        p.trigger = compact_[p.slots[0]].trigger || compact_[p.slots[1]].trigger;
        std::size_t end = i + 1;
        while (end < count && touches_[sortOrder_[end]].key == p.key) ++end;
        p.touches = Index(end - i);
        if (end == i + 1) {
            p.pointBegin = first.pointBegin;
            p.pointCount = first.pointCount;
        } else {
            // If two touches hold points 0-1 and 4-5 of 6 staged, the copies go to 6-9: pointBegin
            // is 6 and pointCount is 4.
            p.pointBegin = static_cast<std::uint32_t>(staged_.size());
            for (std::size_t t = i; t < end; ++t) {
                const Touch& touch = touches_[sortOrder_[t]];
                for (std::uint32_t k = 0; k < touch.pointCount; ++k) {
                    const Point point = staged_[touch.pointBegin + k];
                    staged_.push_back(point);
                }
            }
            p.pointCount = static_cast<std::uint32_t>(staged_.size()) - p.pointBegin;
        }
        merged_.push_back(p);
        i = end;
    }
    // The staged points become the current pairs' points; the old ones are the next step's staging.
    std::swap(points_, staged_);
}

void ContactTracker::EndStep() {
    MergeTouches();
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    // Both lists are sorted by key, so one walk matches them. Old keys 10 and 20 against new keys
    // 20 and 30 give an end for 10, a stay for 20 and a begin for 30. Index(j) works as a hint
    // because merged_ becomes pairs_ after the loop.
    while (i < pairs_.size() || j < merged_.size()) {
        if (j == merged_.size() || (i < pairs_.size() && pairs_[i].key < merged_[j].key)) {
            events_.push_back(
                MakeEvent(pairs_[i].trigger ? EventKind::Exit : EventKind::End, pairs_[i], kNoHint));
            ++i;
        } else if (i == pairs_.size() || merged_[j].key < pairs_[i].key) {
            events_.push_back(
                MakeEvent(merged_[j].trigger ? EventKind::Enter : EventKind::Begin, merged_[j], Index(j)));
            ++j;
        } else {
            // A merged pair starts with told at 0, so the record of who heard the begin is carried
            // over for a later end to read.
            merged_[j].told = pairs_[i].told;
            events_.push_back(MakeEvent(merged_[j].trigger ? EventKind::StayInside : EventKind::Stay,
                                        merged_[j], Index(j)));
            ++i;
            ++j;
        }
    }
    std::swap(pairs_, merged_);
}

ContactTracker::Event ContactTracker::MakeEvent(EventKind kind, const Pair& pair, std::uint32_t index) {
    Event e;
    e.kind = kind;
    e.told = pair.told;
    const Compact& a = compact_[pair.slots[0]];
    const Compact& b = compact_[pair.slots[1]];
    e.listens = a.listens | b.listens;
    e.key = pair.key;
    e.sides[0] = {pair.slots[0], a.sequence};
    e.sides[1] = {pair.slots[1], b.sequence};
    e.pairIndex = index;
    e.kept = 0;
    e.pointBegin = pair.pointBegin;
    if (Owed(kind)) {
        e.pointCount = 0;
        e.relativeVelocity = Vec3(0.0f);
        e.kept = Index(kept_.size());
        kept_.push_back(slots_[pair.slots[0]]);
        kept_.push_back(slots_[pair.slots[1]]);
    } else {
        e.pointCount = pair.pointCount;
        e.relativeVelocity = pair.relativeVelocity;
    }
    return e;
}

const ContactTracker::Side& ContactTracker::SideOf(const Event& event, int side) const {
    if (Owed(event.kind)) return kept_[event.kept + static_cast<std::uint32_t>(side)];
    const SideRef& ref = event.sides[side];
    ZARNO_ASSERT(slots_[ref.slot].sequence == ref.sequence, "a begin or stay read after its pair ended");
    return slots_[ref.slot];
}

// ----- pairs -----

const ContactTracker::Pair* ContactTracker::FindPair(std::uint64_t key, std::uint32_t hint) const {
    // Pairs only leave between EndStep and the next: a pair is at its hint or before it.
    if (hint < pairs_.size() && pairs_[hint].key == key) return &pairs_[hint];
    // After a removal the hint can point at another pair or past the end, so the search falls back
    // on the key order of pairs_.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

ContactTracker::Pair* ContactTracker::FindPair(std::uint64_t key, std::uint32_t hint) {
    return const_cast<Pair*>(static_cast<const ContactTracker*>(this)->FindPair(key, hint));
}

bool ContactTracker::Tell(std::uint64_t key, int side, std::uint32_t hint) {
    Pair* pair = FindPair(key, hint);
    if (pair == nullptr) return false;
    pair->told |= static_cast<std::uint8_t>(1u << side);
    return true;
}

}  // namespace Zarno
