#pragma once

#include <cstdint>
#include <vector>

namespace Zarno {

// Generation-checked slots for the engine's objects and components. A slot is reused after its
// occupant is released, with its generation raised, so an old handle to it reads as gone.
class SlotTable {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 never names a live slot
        bool operator==(const Id&) const = default;
    };

    Id Acquire(void* occupant);
    void Release(Id id);
    // The occupant when the id is still current, else nullptr.
    void* Resolve(Id id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.occupant : nullptr;
    }
    std::size_t LiveCount() const { return live_; }

private:
    struct Slot {
        void* occupant = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace Zarno
