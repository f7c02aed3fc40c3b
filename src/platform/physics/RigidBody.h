#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/AttachmentKey.h"
#include "platform/physics/BodyAttachment.h"

namespace Zarno {

class Collider;
class ComponentFactory;

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,          // newtons (N·m for torque), spread over the next step: velocity += f ÷ mass × step
    Acceleration,   // m/s² over the next step, mass ignored
    Impulse,        // N·s, at once: velocity change = impulse ÷ mass
    VelocityChange  // m/s, at once, mass ignored
};

// A simulated body. Its shape is made of the solid colliders on its object and on descendants that
// have no nearer body. Bullet owns the motion of a dynamic body: after each step the object takes the
// body's world position and rotation. Moving the object from code teleports the body. A kinematic body
// follows its object, ignores forces and pushes dynamic bodies it meets.
//
// The fields mirror a body's settings; they are read at enable and compared with what was applied
// before every step, so a change made by data (the console's set) takes effect at the next step. The
// methods act at once. `velocity` and `angularVelocity` also report: after every step they hold the
// body's velocities (console: get PATH RigidBody.velocity, RigidBody.isKinematic).
class RigidBody : public Component {
public:
    float mass = 1.0f;          // kg, > 0
    float drag = 0.0f;          // 1/s: each step velocity ×= 1 / (1 + drag × step)
    float angularDrag = 0.05f;  // 1/s, the same for angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    bool continuousCollision = false;  // sweep fast motion so that thin walls are not tunnelled
    bool freezePositionX = false;      // constraints: no motion along / rotation about world axes
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;
    float sleepThreshold = 0.1f;         // m/s: below it (and the angular one) for 2 s, the body sleeps
    float angularSleepThreshold = 0.1f;  // rad/s
    Vec3 velocity{0.0f};                 // m/s
    Vec3 angularVelocity{0.0f};          // rad/s

    RigidBody();
    ~RigidBody() override;

    void OnEnable() override;
    void OnDisable() override;

    // Live values (zero while the body is not registered).
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsKinematic() const { return appliedKinematic_; }
    // Turning it on holds the body where it is (velocities cleared); turning it off resumes the
    // simulation from rest.
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool on);
    void SetMass(float kg);

    // World placement of the body (the object's while not registered); the setters teleport it and
    // its object.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);

    bool IsSleeping() const;
    void WakeUp();
    // Registered with a physics world and simulating.
    bool IsRegistered() const { return attachment_.body != nullptr; }
    // The colliders that belong to this body, in the order they joined.
    const std::vector<Collider*>& colliders() const { return attachment_.attached; }

    // For the physics world: its bookkeeping of this body, and the moments it hands the body's
    // settings to Bullet.
    BodyAttachment& attachment(AttachmentKey) { return attachment_; }
    const BodyAttachment& attachment(AttachmentKey) const { return attachment_; }
    // Just created in Bullet: every setting applied, the velocity fields as the starting velocities.
    void BeginSimulation(AttachmentKey);
    // Before a step: the fields changed by data since the last one.
    void ApplyChangedFields(AttachmentKey) {
        if (FieldsChanged()) ApplySettings(false);
    }
    // Its shape was rebuilt: mass properties, gravity and sweeping follow the new shape.
    void ShapeChanged(AttachmentKey);
    void GravityChanged(AttachmentKey) { ApplyGravity(); }
    // After a step: the velocity fields report Bullet's.
    void ReportVelocities(AttachmentKey) { MirrorVelocities(); }

    // Registers RigidBody with its fields and handlers.
    static void Register(ComponentFactory& factory);

private:
    // The body's settings as last given to Bullet.
    struct Applied {
        float mass = 0.0f;
        float drag = -1.0f;
        float angularDrag = -1.0f;
        bool useGravity = false;
        bool continuous = false;
        bool freeze[6] = {};
        float sleep = -1.0f;
        float angularSleep = -1.0f;
    };

    // Whether some field differs from what was last applied (or, for the velocities, mirrored): the
    // same comparisons as ApplySettings makes, inline, since every body is looked at before every step.
    bool FieldsChanged() const {
        return velocity != mirroredVelocity_ || angularVelocity != mirroredAngularVelocity_ ||
               mass != applied_.mass || isKinematic != appliedKinematic_ || drag != applied_.drag ||
               angularDrag != applied_.angularDrag || useGravity != applied_.useGravity ||
               freezePositionX != applied_.freeze[0] || freezePositionY != applied_.freeze[1] ||
               freezePositionZ != applied_.freeze[2] || freezeRotationX != applied_.freeze[3] ||
               freezeRotationY != applied_.freeze[4] || freezeRotationZ != applied_.freeze[5] ||
               continuousCollision != applied_.continuous || sleepThreshold != applied_.sleep ||
               angularSleepThreshold != applied_.angularSleep;
    }
    void ApplySettings(bool force);
    void ApplyKinematic(bool kinematic);
    void ApplyMassProperties();
    void ApplyGravity();
    void ApplyContinuous();
    void MirrorVelocities();

    // Next to the fields, which they are compared with before every step.
    Applied applied_;
    bool appliedKinematic_ = false;
    Vec3 mirroredVelocity_{0.0f};  // the velocity fields as last written by the body itself
    Vec3 mirroredAngularVelocity_{0.0f};
    BodyAttachment attachment_;
};

}  // namespace Zarno
