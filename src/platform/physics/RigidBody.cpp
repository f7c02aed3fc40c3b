/*
 * Wraps a Bullet rigid body as a component whose public fields can be written as plain data.
 * ApplySettings compares the fields with the values last handed to Bullet and passes on the
 * differences. Velocities flow both ways: they are copied from Bullet into the fields and into a
 * mirror, and a field that differs from its mirror counts as a new write. Enabling and disabling
 * only add the component to the physics world or remove it; BeginSimulation then configures the
 * Bullet body, and until one exists the getters answer from the fields or the object.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Zarno {

using PhysicsDetail::ToBt;
using PhysicsDetail::ToQuat;
using PhysicsDetail::ToVec;

namespace {

// Bullet damps by v ×= (1 − d)^step; ours is v ×= 1 / (1 + drag × step) per fixed step.
float BulletDamping(float drag) {
    // Zero, negative and NaN drag all mean no damping.
    if (!(drag > 0.0f)) return 0.0f;
    const double step = Time::kFixedStep;
    // Solves (1 − d)^step = 1 / (1 + drag × step) for d. Drag 1 with a step of 0.02 s gives d = 1
    // − 1.02^−50 ≈ 0.63, and one step then keeps 1 / 1.02 ≈ 98 % of the speed.
    const double d = 1.0 - std::pow(1.0 + static_cast<double>(drag) * step, -1.0 / step);
    return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    // Covers a component destroyed while still registered, which would otherwise leave the world
    // with a dangling pointer.
    if (attachment_.world != nullptr && IsRegistered()) attachment_.world->RemoveBody(*this);
}

void RigidBody::OnEnable() {
    attachment_.world = engine().GetSystem<PhysicsWorld>();
    if (attachment_.world == nullptr) {
        Log::Warning("RigidBody on '", object().Path(),
                     "': the engine has no physics world; it does not move");
        return;
    }
    attachment_.world->AddBody(*this);
}

void RigidBody::OnDisable() {
    if (attachment_.world != nullptr) attachment_.world->RemoveBody(*this);
}

// ----- settings -----

void RigidBody::BeginSimulation(AttachmentKey) {
    // The velocity fields, as data, give the starting velocities.
    const Vec3 v = velocity;
    const Vec3 w = angularVelocity;
    applied_ = Applied{};
    // Forcing sends every setting to the new Bullet body, even one equal to its default. It also
    // runs ApplyKinematic, which zeroes the velocity fields, so they were copied beforehand.
    ApplySettings(true);
    // A kinematic body starts at rest, whatever its velocity fields held.
    if (!appliedKinematic_) {
        attachment_.body->setLinearVelocity(ToBt(v));
        attachment_.body->setAngularVelocity(ToBt(w));
    }
    MirrorVelocities();
}

void RigidBody::ShapeChanged(AttachmentKey) {
    // Inertia and the continuous-collision radius are computed from the shape, so both go stale
    // when it changes.
    ApplyMassProperties();
    ApplyGravity();
    ApplyContinuous();
}

// Passes changed settings to Bullet, or all of them with force. Written velocities go last,
// because ApplyKinematic clears them and the setters depend on the final mode.
void RigidBody::ApplySettings(bool force) {
    if (!attachment_.body) return;
    btRigidBody& b = *attachment_.body;
    // Velocities written as data (not by the methods) since the last step; read before a change of
    // mode clears them, so that turning kinematic off and setting a velocity together works.
    const bool velocityWritten = !force && velocity != mirroredVelocity_;
    const bool angularWritten = !force && angularVelocity != mirroredAngularVelocity_;
    const Vec3 wantedVelocity = velocity;
    const Vec3 wantedAngular = angularVelocity;
    bool massChanged = false;
    if (force || mass != applied_.mass) {
        if (!(mass > 0.0f) || !std::isfinite(mass))
            Log::Warning("RigidBody on '", object().Path(), "': mass ", mass, " is not positive; using 1 kg");
        // An unusable mass is stored as it is, so a mass of −2 warns once and isn't taken for a
        // change next time. ApplyMassProperties puts 1 kg in its place.
        applied_.mass = mass;
        massChanged = true;
    }
    // ApplyKinematic sets mass and gravity itself, so a new mass needs separate handling only when
    // the mode stays the same.
    if (force || isKinematic != appliedKinematic_) {
        ApplyKinematic(isKinematic);
    } else if (massChanged) {
        ApplyMassProperties();
        ApplyGravity();
    }
    if (force || drag != applied_.drag || angularDrag != applied_.angularDrag) {
        applied_.drag = drag;
        applied_.angularDrag = angularDrag;
        b.setDamping(BulletDamping(drag), BulletDamping(angularDrag));
    }
    if (force || useGravity != applied_.useGravity) {
        applied_.useGravity = useGravity;
        ApplyGravity();
    }
    const bool freeze[6] = {freezePositionX, freezePositionY, freezePositionZ,
                            freezeRotationX, freezeRotationY, freezeRotationZ};
    if (force || !std::equal(freeze, freeze + 6, applied_.freeze)) {
        std::copy(freeze, freeze + 6, applied_.freeze);
        // A frozen axis gets factor 0, which Bullet multiplies into the impulses it applies:
        // freezing only X gives (0, 1, 1).
        b.setLinearFactor(btVector3(freeze[0] ? 0 : 1, freeze[1] ? 0 : 1, freeze[2] ? 0 : 1));
        b.setAngularFactor(btVector3(freeze[3] ? 0 : 1, freeze[4] ? 0 : 1, freeze[5] ? 0 : 1));
    }
    if (force || continuousCollision != applied_.continuous) {
        applied_.continuous = continuousCollision;
        ApplyContinuous();
    }
    if (force || sleepThreshold != applied_.sleep || angularSleepThreshold != applied_.angularSleep) {
        applied_.sleep = sleepThreshold;
        applied_.angularSleep = angularSleepThreshold;
        b.setSleepingThresholds(std::max(0.0f, sleepThreshold), std::max(0.0f, angularSleepThreshold));
    }
    if (velocityWritten) SetVelocity(wantedVelocity);
    if (angularWritten) SetAngularVelocity(wantedAngular);
}

// Switches the Bullet body between kinematic and dynamic and brings it to rest either way. The
// flag is set first because the mass and gravity methods read it.
void RigidBody::ApplyKinematic(bool kinematic) {
    appliedKinematic_ = kinematic;
    btRigidBody& b = *attachment_.body;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.clearForces();
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    ApplyMassProperties();
    ApplyGravity();
    if (kinematic) {
        // Keeps a kinematic body from falling asleep. The state has to be forced: Bullet's plain
        // setter leaves DISABLE_DEACTIVATION in place, so a body switched back to dynamic could
        // not sleep again.
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
    // Bullet derives a kinematic body's velocity from the last two placements; start from rest.
    b.setInterpolationWorldTransform(b.getWorldTransform());
    // Fields and mirrors take over the zeroed velocities, so the old ones aren't mistaken for a
    // new write.
    MirrorVelocities();
}

void RigidBody::ApplyMassProperties() {
    btRigidBody& b = *attachment_.body;
    // A kinematic body gets mass 0, so contacts can't push it.
    const float m = appliedKinematic_
                        ? 0.0f
                        : (applied_.mass > 0.0f && std::isfinite(applied_.mass) ? applied_.mass : 1.0f);
    btVector3 inertia(0, 0, 0);
    if (m > 0.0f) {
        const btCollisionShape* shape = b.getCollisionShape();
        // For the ball used without solid colliders, 2/5 × m × r² with r = 0.5 m gives 0.1 × m: 10
        // kg yields 1 kg·m² about each axis.
        if (shape != nullptr && shape != attachment_.empty.get()) {
            shape->calculateLocalInertia(m, inertia);
        } else {
            // A body without solid colliders turns like a solid ball of radius 0.5 m.
            inertia = btVector3(1, 1, 1) * (0.1f * m);
        }
    }
    b.setMassProps(m, inertia);
    if (appliedKinematic_) {
        // Bullet marks massless bodies static; a kinematic one must stay among the moving ones.
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // setMassProps stores the inverse inertia in local axes only; this derives the world tensor
    // from it and the current rotation.
    b.updateInertiaTensor();
}

// Has to follow a change of mass, because Bullet's setGravity turns the acceleration into a force
// using the mass the body has at that moment.
void RigidBody::ApplyGravity() {
    if (!attachment_.body) return;
    const bool on = applied_.useGravity && !appliedKinematic_ && attachment_.world != nullptr;
    attachment_.body->setGravity(on ? ToBt(attachment_.world->gravity()) : btVector3(0, 0, 0));
}

void RigidBody::ApplyContinuous() {
    btRigidBody& b = *attachment_.body;
    // A threshold of 0 turns Bullet's sweep off. The empty shape has no useful extent to derive a
    // radius from.
    if (!applied_.continuous || b.getCollisionShape() == attachment_.empty.get()) {
        b.setCcdMotionThreshold(0.0f);
        b.setCcdSweptSphereRadius(0.0f);
        return;
    }
    // Sweep whenever a step moves the body by more than half its thinnest extent.
    btVector3 lo;
    btVector3 hi;
    b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    // With a thinnest extent of 0.2 m the radius is 0.1 m: the sweep starts once a step moves the
    // body more than 0.05 m, and its sphere has a radius of 0.09 m. The floor of 0.001 m keeps a
    // flat shape from giving 0, which would switch the sweep off.
    const float radius = std::max(0.001f, 0.5f * std::min({extent.x(), extent.y(), extent.z()}));
    b.setCcdMotionThreshold(0.5f * radius);
    b.setCcdSweptSphereRadius(0.9f * radius);
}

void RigidBody::MirrorVelocities() {
    velocity = ToVec(attachment_.body->getLinearVelocity());
    angularVelocity = ToVec(attachment_.body->getAngularVelocity());
    mirroredVelocity_ = velocity;
    mirroredAngularVelocity_ = angularVelocity;
}

// ----- operations -----

Vec3 RigidBody::Velocity() const {
    return attachment_.body ? ToVec(attachment_.body->getLinearVelocity()) : velocity;
}

// Sets field and mirror together, so ApplySettings doesn't see a data write. On a kinematic body
// the value stays in the field and Bullet isn't told.
void RigidBody::SetVelocity(const Vec3& v) {
    velocity = v;
    mirroredVelocity_ = v;
    if (!attachment_.body || appliedKinematic_) return;
    attachment_.body->setLinearVelocity(ToBt(v));
    // Setting zero doesn't wake a sleeping body.
    if (v != Vec3(0.0f)) attachment_.body->activate(true);
}

Vec3 RigidBody::AngularVelocity() const {
    return attachment_.body ? ToVec(attachment_.body->getAngularVelocity()) : angularVelocity;
}

void RigidBody::SetAngularVelocity(const Vec3& w) {
    angularVelocity = w;
    mirroredAngularVelocity_ = w;
    if (!attachment_.body || appliedKinematic_) return;
    attachment_.body->setAngularVelocity(ToBt(w));
    if (w != Vec3(0.0f)) attachment_.body->activate(true);
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    // Without a Bullet body, or while kinematic, the force is dropped and not kept for later.
    if (!attachment_.body || appliedKinematic_) return;
    btRigidBody& b = *attachment_.body;
    const btVector3 f = ToBt(force);
    // The first two modes add to the force that Bullet applies in its next step; the other two
    // change the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides the force by the mass later, so the mass is multiplied in here: 3
            // m/s² on 2 kg (inverse mass 0.5) becomes 6 N.
            b.applyCentralForce(b.getInvMass() > 0 ? f / b.getInvMass() : f);
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Writing the velocity directly bypasses the frozen axes, so the linear factor is
            // applied by hand.
            b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
            break;
    }
    b.activate(true);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!attachment_.body || appliedKinematic_) return;
    btRigidBody& b = *attachment_.body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        // Changes the angular velocity right away instead of adding a torque: 10 rad/s² adds 0.2
        // rad/s with a step of 0.02 s.
        case ForceMode::Acceleration:
            // Over the next step, whatever the inertia.
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor() * Time::kFixedStep);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Takes effect at once. Asking for the mode already in force does nothing, so it doesn't clear
    // the velocities.
    if (attachment_.body && kinematic != appliedKinematic_) ApplyKinematic(kinematic);
}

void RigidBody::SetUseGravity(bool on) {
    useGravity = on;
    // Recorded as applied, so ApplySettings doesn't repeat the change.
    applied_.useGravity = on;
    ApplyGravity();
}

void RigidBody::SetMass(float kg) {
    mass = kg;
    // Runs the whole comparison, so other fields written as data take effect now too.
    ApplySettings(false);
}

Vec3 RigidBody::Position() const {
    return attachment_.body ? ToVec(attachment_.body->getWorldTransform().getOrigin()) : object().position();
}

Quat RigidBody::Rotation() const {
    return attachment_.body ? ToQuat(attachment_.body->getWorldTransform().getRotation())
                            : object().rotation();
}

void RigidBody::SetPosition(const Vec3& world) {
    GameObject& o = object();
    o.SetPosition(world);
    if (!attachment_.body) return;
    btTransform t = attachment_.body->getWorldTransform();
    t.setOrigin(ToBt(world));
    attachment_.body->setWorldTransform(t);
    // Moving the interpolation placement as well keeps Bullet from reading the jump as motion,
    // from which it would derive a velocity for a kinematic body.
    attachment_.body->setInterpolationWorldTransform(t);
    attachment_.body->activate(true);
    // Read back from the object, so that the remembered value is exactly what the object now
    // reports.
    attachment_.lastPosition = o.position();
}

void RigidBody::SetRotation(const Quat& world) {
    GameObject& o = object();
    o.SetRotation(world);
    if (!attachment_.body) return;
    btTransform t = attachment_.body->getWorldTransform();
    t.setRotation(ToBt(glm::normalize(world)));
    attachment_.body->setWorldTransform(t);
    attachment_.body->setInterpolationWorldTransform(t);
    attachment_.body->activate(true);
    attachment_.lastRotation = o.rotation();
}

bool RigidBody::IsSleeping() const {
    // The answer is false while there is no Bullet body.
    return attachment_.body && !attachment_.body->isActive();
}

void RigidBody::WakeUp() {
    if (attachment_.body) attachment_.body->activate(true);
}

// Data refers to these names, so renaming one breaks it. The fields are plain members, and
// ApplySettings finds a changed value by comparison.
void RigidBody::Register(ComponentFactory& factory) {
    factory.Register<RigidBody>("RigidBody")
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("continuousCollision", &RigidBody::continuousCollision)
        .Field("freezePositionX", &RigidBody::freezePositionX)
        .Field("freezePositionY", &RigidBody::freezePositionY)
        .Field("freezePositionZ", &RigidBody::freezePositionZ)
        .Field("freezeRotationX", &RigidBody::freezeRotationX)
        .Field("freezeRotationY", &RigidBody::freezeRotationY)
        .Field("freezeRotationZ", &RigidBody::freezeRotationZ)
        .Field("sleepThreshold", &RigidBody::sleepThreshold)
        .Field("angularSleepThreshold", &RigidBody::angularSleepThreshold)
        .Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Handler("WakeUp", &RigidBody::WakeUp);
}

}  // namespace Zarno
