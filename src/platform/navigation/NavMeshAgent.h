#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavLines.h"
#include "platform/navigation/NavPath.h"

namespace Zarno {

class ComponentFactory;

class NavigationSystem;

enum class NavPathStatus {
    Complete,  // the path reaches the destination
    Partial,   // the destination is unreachable; the agent heads for the closest reachable point
    Invalid,   // no path (no destination, off the mesh, or the search failed)
};

// An agent moving over the navigation mesh in the scene's crowd. While enabled on an active object it
// stands in the crowd at its object's position (moved onto the mesh); the crowd moves it each frame by
// the scaled frame time, so a time scale of 0 stops it. With updatePosition the object follows the
// agent, and moving the object from outside moves the agent with it (moved off the mesh, the agent
// leaves the crowd until warped or re-enabled); without it the agent keeps simulating, the object
// stays where it is put, and nextPosition() tells where the agent is. With updateRotation the object turns
// about the up axis toward its velocity at angularSpeed. Disabling takes the agent out of the crowd and
// forgets its destination; enabling puts it back at the object's current position.
//
// The fields are read every frame, so scene files, the console and code may change them at any time.
class NavMeshAgent : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    float speed = 3.5f;             // top speed along the path, m/s
    float acceleration = 8.0f;      // bound on the change of velocity, speeding up and braking, m/s²
    float angularSpeed = 120.0f;    // turning speed with updateRotation, degrees/s
    float stoppingDistance = 0.0f;  // the agent brakes once its remaining path is this short, m
    float radius = 0.5f;            // m
    float height = 2.0f;            // m
    // Local avoidance of other agents: 0 none, 1 low, 2 medium, 3 high quality (and cost).
    int avoidance = 2;
    // Brakes and holds the agent in place; the destination is kept and resumed when cleared.
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;

    void OnEnable() override;
    void OnDisable() override;

    // Sets the destination (moved to the nearest mesh point) and starts moving there. Refused, with
    // false and no change, while the agent is off the mesh or the point has no mesh near it.
    // Calling it every frame with a moving target is cheap: small moves adjust the current path.
    bool SetDestination(const Vec3& target);
    // Forgets the destination; the agent brakes to a halt.
    void ResetPath();
    // Moves the agent to `position` (the nearest mesh point) at once, keeping its destination; the
    // object follows with updatePosition. False, and the agent off the mesh, when no mesh is near.
    bool Warp(const Vec3& position);

    bool isOnNavMesh() const;
    // Where the crowd has the agent now (the object's position while the agent is not in the crowd).
    Vec3 nextPosition() const;
    // Current velocity, m/s (zero off the mesh).
    Vec3 velocity() const;
    // The destination on the mesh, as set (the agent's position when it has none).
    Vec3 destination() const;
    bool hasDestination() const { return hasDestination_; }
    // A path is being searched for and not yet known in full.
    bool pathPending() const;
    NavPathStatus pathStatus() const;
    // Length of the path still ahead, metres: 0 without a destination, infinity off the mesh.
    float remainingDistance() const;
    // A path from the agent's position to `target`, without moving the agent.
    NavStatus CalculatePath(const Vec3& target, NavPath& path) const;
    // Developer overlay: the agent's path ahead as segments (appended).
    void AppendPathLines(NavLines& out) const;

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

private:
    friend class NavigationSystem;

    NavigationSystem* system_ = nullptr;
    // Slot in the crowd, -1 when not in it.
    int crowdIndex_ = -1;
    Vec3 destination_{0.0f};  // on the mesh
    std::uint32_t destinationPoly_ = 0;
    bool hasDestination_ = false;
    // A new destination not yet handed to the crowd.
    bool destinationDirty_ = false;
    // The crowd holds the agent with a zero velocity request (stopped or arrived) instead of a target.
    bool halted_ = false;
    bool arrived_ = false;
    // The crowd's path last seen ended short of the destination.
    bool partial_ = false;
    // The position last written to the object, to notice moves made from outside.
    Vec3 written_{0.0f};
    bool wroteLastFrame_ = false;
    // Parameters last handed to the crowd.
    float appliedSpeed_ = -1.0f;
    float appliedAcceleration_ = -1.0f;
    float appliedRadius_ = -1.0f;
    float appliedHeight_ = -1.0f;
    int appliedAvoidance_ = -1;
};

}  // namespace Zarno
