/*
 * Hands out slots and takes them back: Acquire reuses the most recently freed index and grows the
 * table only when none is free. Release raises the slot's generation, so ids given out earlier
 * stop resolving.
 */
#include "platform/core/SlotTable.h"
#include "platform/core/Assert.h"

namespace Zarno {

SlotTable::Id SlotTable::Acquire(void* occupant) {
    ZARNO_ASSERT(occupant != nullptr, "a slot needs an occupant");
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].occupant = occupant;
    ++live_;
    // A new slot gives generation 1; after one release the same index comes back with 2.
    return {index, slots_[index].generation};
}

void SlotTable::Release(Id id) {
    ZARNO_ASSERT(Resolve(id) != nullptr, "releasing a slot twice");
    Slot& s = slots_[id.index];
    s.occupant = nullptr;
    // Generation 0 is reserved for "no slot"; skip it when the counter wraps.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
    --live_;
}

}  // namespace Zarno
