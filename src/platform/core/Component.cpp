/*
 * Passes a component's requests on to the engine, which it reaches through its owning object. The
 * owner pointer is used unchecked, so a component must be attached to an object before these
 * calls.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zarno {

Engine& Component::engine() const {
    return object_->engine();
}

const SlotTable* Component::HandleTable() const {
    return &object_->engine().slots();
}

void Component::SetEnabled(bool enabled) {
    // Setting the current value again does nothing, so the engine hears only of real changes;
    // enabled_ itself is not written here.
    if (enabled_ == enabled) return;
    object_->engine().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && created_ && object_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || destroying_) {
        // A routine of an inactive or dying object would never be allowed to run.
        Log::Warning("routine not started: '", object_->name(), "' is inactive or being destroyed");
        // 0 tells the caller that no routine was started.
        return 0;
    }
    return object_->engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    object_->engine().routines().Stop(id);
}

void Component::StopAllRoutines() {
    object_->engine().routines().StopAll(*this);
}

}  // namespace Zarno
