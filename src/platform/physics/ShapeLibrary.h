#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/physics/PhysicsMaterial.h"

class btCollisionShape;

namespace Zarno {

// One Bullet shape for all the colliders of a world that have the same primitive (box, sphere or
// capsule) at the same size and the same material: a scene of many alike props steps with one shape
// in the cache instead of one per prop, as a hand-written Bullet world would. Every shape handed out
// points (its user pointer) at the material it was asked with, held as long as the shape, for the
// contact callback; other shapes (meshes) are never shared but get their material the same way.
class ShapeLibrary {
public:
    // `made` (built for one collider, not null) or an equal shape handed out before; `made` is dropped
    // then.
    std::shared_ptr<btCollisionShape> Share(std::unique_ptr<btCollisionShape> made,
                                            const PhysicsMaterial& material);

private:
    // A shape's kind, its parameters and its material, as bit patterns (so equal means the same shape
    // and the order is a total one).
    using Key = std::array<std::uint32_t, 14>;
    static bool KeyOf(const btCollisionShape& shape, const PhysicsMaterial& material, Key& out);
    void DropExpired();

    std::map<Key, std::weak_ptr<btCollisionShape>> shared_;
    std::size_t sharesSinceDrop_ = 0;
};

}  // namespace Zarno
