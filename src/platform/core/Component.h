#pragma once

#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/core/PhysicsEvents.h"
#include "platform/core/Routine.h"

namespace Zarno {

class Engine;
struct TypeInfo;

// Base of every component. A component hangs on one object, which owns it; everything else refers
// to it through Handle<T> or ComponentRef<T>.
//
// The lifecycle steps below are opt-in: the engine only calls the steps that a type overrides (the
// override must be public so that the engine can see it). Order and timing:
//   OnCreate      when the object first becomes active in the hierarchy, before any other step, even
//                 when the component itself is disabled;
//   OnEnable      each time the component becomes enabled on an object active in the hierarchy
//                 (after OnCreate the first time); OnDisable when that stops being so;
//   OnStart       once, before the first physics step or frame step, the first time it is enabled on
//                 an active object;
//   OnPhysicsStep every fixed step (Time::DeltaTime() reads the fixed step);
//   OnFrame, OnLateFrame, OnAnimationMotion   every frame, in that order with animation between;
//   contacts and triggers   after the physics world's step, once per pair per step;
//   OnDestroy     when the component or its object is destroyed (only if OnCreate ran);
//   OnResume      when the app returns from the background.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Engine& engine() const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool created() const { return created_; }
    bool started() const { return started_; }

    Handle<Component> handle() { return Handle<Component>(this); }

    // Starts a routine owned by this component. It runs at once up to its first wait; it ends when it
    // returns, when this component is destroyed or when its object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(const TriggerContact&) {}
    virtual void OnTriggerStay(const TriggerContact&) {}
    virtual void OnTriggerExit(const TriggerContact&) {}
    virtual void OnAnimationMotion() {}
    virtual void OnDestroy() {}
    virtual void OnResume() {}

    // For Handle<T>.
    const SlotTable* HandleTable() const;
    SlotTable::Id HandleId() const { return slot_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    SlotTable::Id slot_{};
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;        // OnEnable delivered and OnDisable not yet
    bool destroying_ = false;  // marked for destruction or being destroyed
    int routineCount_ = 0;
};

}  // namespace Zarno
