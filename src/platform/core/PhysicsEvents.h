#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace Zarno {

struct ContactPoint {
    Vec3 point{0.0f};   // world position, metres
    Vec3 normal{0.0f};  // world normal, pointing from the other collider toward this one
    float separation = 0.0f;
};

// What a contact handler learns about one touching pair in one physics step.
struct Contact {
    ObjectHandle other;               // the other collider's object
    Handle<Component> otherCollider;  // the other collider component
    Handle<Component> collider;       // this side's collider component
    Handle<Component> otherBody;      // the rigid body the other collider belongs to; empty when static
    std::vector<ContactPoint> points;
    Vec3 normal{0.0f};            // mean normal of the points, pointing toward this side
    Vec3 relativeVelocity{0.0f};  // velocity of this side minus the other's, m/s
};

// What a trigger handler learns about one overlapping pair in one physics step.
struct TriggerContact {
    ObjectHandle other;               // the other collider's object
    Handle<Component> otherCollider;  // the other collider component
    Handle<Component> collider;       // this side's collider component
    Handle<Component> otherBody;      // the rigid body the other collider belongs to; empty when static
};

}  // namespace Zarno
