/*
 * Hands out reference-counted Bullet shapes, reusing a live one when its key matches. Share builds
 * the key through KeyOf, looks it up in a map of weak pointers, and otherwise wraps the new shape
 * together with a copy of its material. The map keeps nothing alive: a shape dies with its last
 * outside holder, and DropExpired later clears the entry left behind.
 */
#include "platform/physics/ShapeLibrary.h"

#include <btBulletCollisionCommon.h>

#include <bit>
#include <iterator>

namespace Zarno {

namespace {

// A shape with the material that its user pointer names.
struct HeldShape {
    // Declared before the shape so that it is destroyed after it, since the shape's user pointer
    // refers to it.
    PhysicsMaterial material;
    std::unique_ptr<btCollisionShape> shape;
};

// Comparing bits makes 0.0 and -0.0 different keys, while a NaN still equals itself and cannot
// upset the map's order.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

bool ShapeLibrary::KeyOf(const btCollisionShape& shape, const PhysicsMaterial& material, Key& out) {
    const int type = shape.getShapeType();
    int axis = 0;
    if (type == CAPSULE_SHAPE_PROXYTYPE) {
        axis = static_cast<const btCapsuleShape&>(shape).getUpAxis();
    } else if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE) {
        return false;
    }
    const auto& convex = static_cast<const btConvexInternalShape&>(shape);
    const btVector3& size = convex.getImplicitShapeDimensions();
    const btVector3& scaling = convex.getLocalScaling();
    out = {static_cast<std::uint32_t>(type),
           static_cast<std::uint32_t>(axis),
           Bits(size.x()),
           Bits(size.y()),
           Bits(size.z()),
           Bits(convex.getMargin()),
           Bits(scaling.x()),
           Bits(scaling.y()),
           Bits(scaling.z()),
           Bits(material.friction),
           Bits(material.rollingFriction),
           Bits(material.bounciness),
           static_cast<std::uint32_t>(material.frictionCombine),
           static_cast<std::uint32_t>(material.bounceCombine)};
    return true;
}

std::shared_ptr<btCollisionShape> ShapeLibrary::Share(std::unique_ptr<btCollisionShape> made,
                                                      const PhysicsMaterial& material) {
    Key key{};
    const bool shareable = KeyOf(*made, material, key);
    if (shareable) {
        auto it = shared_.find(key);
        if (it != shared_.end()) {
            // The entry may outlive its shape; lock then gives null and the code below stores a
            // fresh shape under the same key.
            if (std::shared_ptr<btCollisionShape> shape = it->second.lock()) return shape;
        }
    }
    auto held = std::make_shared<HeldShape>(HeldShape{material, std::move(made)});
    // Set only now, because the material has reached its final address on the heap.
    held->shape->setUserPointer(&held->material);
    // Owns the held pair, points at its shape.
    std::shared_ptr<btCollisionShape> shape(held, held->shape.get());
    if (shareable) {
        shared_[key] = shape;
        if (++sharesSinceDrop_ > shared_.size()) DropExpired();
    }
    return shape;
}

void ShapeLibrary::DropExpired() {
    sharesSinceDrop_ = 0;
    for (auto it = shared_.begin(); it != shared_.end();)
        it = it->second.expired() ? shared_.erase(it) : std::next(it);
}

}  // namespace Zarno
