/*
 * Turns one tracker event into calls on the components that listen for it. Deliver tries a short
 * path when the listening steps are known, then takes the sides in order, marking each in the
 * tracker before its handlers run, or reading the event's own marks for an end or exit.
 * DeliverSide looks for a listener before it fills a record, and asks the tracker between calls
 * whether the pair still stands, because handlers can change the tracker during a delivery.
 */
#include "platform/physics/ContactDelivery.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StepMask.h"

namespace Zarno {

namespace {

using Kind = ContactTracker::EventKind;

// Where one kind of event goes: the step its listeners override and the handler it calls (a contact
// handler or a trigger handler, never both).
struct Route {
    Kind kind;
    StepMask step;
    void (Component::*onContact)(const Contact&);
    void (Component::*onTrigger)(const TriggerContact&);
};

// RouteOf uses the kind's numeric value as the row number, so the rows must follow the order of
// EventKind. Each row sets exactly one of the two handler pointers, and DeliverSide picks the
// record type by testing onTrigger.
constexpr std::array<Route, ContactTracker::kEventKinds> kRoutes{{
    {Kind::Begin, kStepContactBegin, &Component::OnContactBegin, nullptr},
    {Kind::Stay, kStepContactStay, &Component::OnContactStay, nullptr},
    {Kind::End, kStepContactEnd, &Component::OnContactEnd, nullptr},
    {Kind::Enter, kStepTriggerEnter, nullptr, &Component::OnTriggerEnter},
    {Kind::StayInside, kStepTriggerStay, nullptr, &Component::OnTriggerStay},
    {Kind::Exit, kStepTriggerExit, nullptr, &Component::OnTriggerExit},
}};

constexpr bool RoutesInKindOrder() {
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        if (static_cast<std::size_t>(kRoutes[i].kind) != i) return false;
    }
    return true;
}
static_assert(RoutesInKindOrder(), "kRoutes is indexed by event kind");

const Route& RouteOf(Kind kind) {
    return kRoutes[static_cast<std::size_t>(kind)];
}

bool Hears(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy() && !object->IsDestroying();
}

bool HasListener(const GameObject& object, StepMask step) {
    if ((object.componentSteps() & step) == 0) return false;
    for (const auto& c : object.components()) {
        if ((c->type().steps & step) != 0) return true;
    }
    return false;
}

template <class Record>
Record& RecordAt(std::vector<std::unique_ptr<Record>>& records, std::size_t depth) {
    if (records.size() <= depth) records.push_back(std::make_unique<Record>());
    return *records[depth];
}

}  // namespace

void ContactDelivery::Deliver(Engine& engine, ContactTracker& tracker, const ContactTracker::Event& event,
                              bool listensKnown) {
    const bool owed = ContactTracker::Owed(event.kind);
    if (listensKnown && (event.listens & RouteOf(event.kind).step) == 0) {
        // Nobody to call: no handler can run in between, so both sides hear it while the pair lasts
        // (a stay that both heard before changes nothing).
        constexpr std::uint8_t kBoth = 3;
        // The event's told is a copy from when it was made; 3 means bits 0 and 1 are both set. If
        // side 0 cannot be told, the pair is gone and side 1 is not tried. An end needs no mark,
        // since its pair has already been removed.
        if (!owed && event.told != kBoth && tracker.Tell(event.key, 0, event.pairIndex))
            tracker.Tell(event.key, 1, event.pairIndex);
        return;
    }
    for (int side = 0; side < 2; ++side) {
        if (owed) {
            // An end reaches only the sides that heard the begin.
            if ((event.told & (1u << side)) == 0) continue;
        } else if (!tracker.Tell(event.key, side, event.pairIndex)) {
            return;  // a handler ended it
        }
        DeliverSide(engine, tracker, event, side);
    }
}

void ContactDelivery::Fill(Contact& contact, const ContactTracker& tracker,
                           const ContactTracker::Event& event, int side) {
    contact.points.clear();
    const float sign = side == 0 ? 1.0f : -1.0f;
    Vec3 sum(0.0f);
    for (std::uint32_t k = 0; k < event.pointCount; ++k) {
        const ContactTracker::Point& p = tracker.PointAt(event.pointBegin + k);
        contact.points.push_back(ContactPoint{p.point, sign * p.normal, p.separation});
        sum += p.normal;
    }
    const float length = glm::length(sum);
    // The sum is of unflipped normals, so the sign is applied once, here. Normals (1, 0, 0) and
    // (0, 1, 0) give about (0.71, 0.71, 0) for side 0 and its negative for side 1. With no points,
    // or normals that cancel, the length is near zero and a zero normal avoids the division.
    contact.normal = length > 1e-6f ? sign * sum / length : Vec3(0.0f);
    contact.relativeVelocity = sign * event.relativeVelocity;
}

void ContactDelivery::DeliverSide(Engine& engine, const ContactTracker& tracker,
                                  const ContactTracker::Event& event, int side) {
    const Route& route = RouteOf(event.kind);
    // Copies: handlers may add colliders, which moves the tracker's slots.
    const ContactTracker::Side me = tracker.SideOf(event, side);
    const ContactTracker::Side other = tracker.SideOf(event, 1 - side);
    GameObject* targets[2] = {me.object.Get(), me.bodyObject.Get()};
    bool anyone = false;
    for (GameObject* t : targets) {
        if (Hears(t) && HasListener(*t, route.step)) anyone = true;
    }
    // For a begin or stay the side still counts as told, since Deliver marked it before calling.
    if (!anyone) return;

    Contact* contact = nullptr;
    TriggerContact* triggerContact = nullptr;
    if (route.onTrigger != nullptr) {
        triggerContact = &RecordAt(triggerContacts_, depth_);
        triggerContact->other = other.object;
        triggerContact->otherCollider = other.collider;
        triggerContact->collider = me.collider;
        triggerContact->otherBody = other.body;
    } else {
        contact = &RecordAt(contacts_, depth_);
        contact->other = other.object;
        contact->otherCollider = other.collider;
        contact->collider = me.collider;
        contact->otherBody = other.body;
        Fill(*contact, tracker, event, side);
    }

    const bool owed = ContactTracker::Owed(event.kind);
    // For begin and stay, a handler that removes the pair silences the listeners after it. An end
    // or exit describes a pair already gone, so this test would drop it and is not applied.
    auto ended = [&] { return !owed && !tracker.HasPair(event.key, event.pairIndex); };
    ++depth_;
    for (GameObject* t : targets) {
        // Asked again because a handler on the first object may have deactivated the second or
        // begun destroying it.
        if (!Hears(t)) continue;
        engine.ForEachWithStep(*t, route.step, [&](Component& c) {
            if (ended()) return;
            if (contact != nullptr)
                (c.*route.onContact)(*contact);
            else
                (c.*route.onTrigger)(*triggerContact);
        });
        if (ended()) break;
    }
    --depth_;
}

}  // namespace Zarno
