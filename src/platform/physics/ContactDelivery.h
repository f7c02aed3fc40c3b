#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/PhysicsEvents.h"
#include "platform/physics/ContactTracker.h"

namespace Zarno {

class Engine;

// Hands the tracker's events to components: for each pair to its first side, then its second; on each
// side to the components of the collider's object, then, if different, of its body's object. Begin and
// stay are delivered only while the pair still exists (a handler may end it), and each delivery records
// the sides that heard them; end and exit go only to the sides that heard the begin. Objects that are
// gone, inactive or being destroyed hear nothing.
//
// Each event kind has one row in a table: the step a listener overrides and the handler to call.
//
// With `listensKnown`, the sides' listening steps are up to date: an event that no side listens to
// only records who heard it, without looking at an object or making a contact record.
class ContactDelivery {
public:
    void Deliver(Engine& engine, ContactTracker& tracker, const ContactTracker::Event& event,
                 bool listensKnown);

private:
    void DeliverSide(Engine& engine, const ContactTracker& tracker, const ContactTracker::Event& event,
                     int side);
    void Fill(Contact& contact, const ContactTracker& tracker, const ContactTracker::Event& event, int side);

    // One record per nesting depth: a handler may end pairs, whose events are delivered inside it.
    std::vector<std::unique_ptr<Contact>> contacts_;
    std::vector<std::unique_ptr<TriggerContact>> triggerContacts_;
    std::size_t depth_ = 0;
};

}  // namespace Zarno
