/*
 * Keeps a tree of objects with local transforms, derives world values by combining them with those
 * of the parents, and manages the components on each object. Children and scene roots are linked
 * by plain pointers, while ownership lies in the scene's object list, so moving an object between
 * scenes has to update both. Objects and components hold a slot in the engine's table from
 * creation until destruction.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Assert.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace Zarno {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    slot_ = engine_.slots_.Acquire(this);
}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    for (auto& c : components_) engine_.slots_.Release(c->slot_);
    components_.clear();
    engine_.slots_.Release(slot_);
}

// Handles to this object resolve through the engine's table, the same one its slot was acquired
// from.
const SlotTable* GameObject::HandleTable() const {
    return &engine_.slots();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside a scene only the object's own flag is recorded. Within one, the engine is also told
    // whether the parent is active, as an active child of an inactive parent is not active in the
    // hierarchy.
    if (scene_ == nullptr) return;
    engine_.UpdateActive(*this, parent_ == nullptr || parent_->activeInHierarchy_);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    // The walk starts at the parent, so an object is not its own descendant; SetParent tests that
    // case separately.
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    const bool cycle = parent == this || (parent != nullptr && parent->IsDescendantOf(*this));
    ZARNO_ASSERT(!cycle, "parenting into a cycle");
    if (cycle) return;  // without assertions: refused rather than looping forever
    // The world pose has to be taken before the links change, because it is computed through the
    // old parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    Scene* oldScene = scene_;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (scene_ != nullptr) {
        scene_->roots_.erase(std::remove(scene_->roots_.begin(), scene_->roots_.end(), this),
                             scene_->roots_.end());
    }
    parent_ = parent;
    // An object that loses its parent stays in its scene and becomes a root there; one that gains
    // a parent follows the parent's scene.
    Scene* newScene = parent != nullptr ? parent->scene_ : oldScene;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else if (newScene != nullptr) {
        newScene->roots_.push_back(this);
    }
    if (newScene != oldScene && oldScene != nullptr && newScene != nullptr) {
        // The subtree changes owner, keeping its creation order.
        std::vector<GameObject*> subtree;
        CollectSubtree(subtree);
        for (GameObject* o : subtree) {
            // The unique_ptr moves from one scene to the other while the object stays at its
            // address, so parent and child pointers remain valid.
            std::unique_ptr<GameObject> owned = oldScene->Release(o);
            o->scene_ = newScene;
            newScene->objects_.push_back(std::move(owned));
        }
    }

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = parent != nullptr ? parent->lossyScale() : Vec3(1.0f);
        // Undoes the per-axis product in lossyScale: a world scale of 6 under a parent scale of 2
        // gives a local 3. Where the parent's scale is 0 there is nothing to divide by, and the
        // world value is kept.
        localScale_ = Vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z);
    }
    // A new parent may be active where the old one was not, or the reverse, so the state is worked
    // out again for this object.
    if (scene_ != nullptr) engine_.UpdateActive(*this, parent_ == nullptr || parent_->activeInHierarchy_);
}

int GameObject::SiblingIndex() const {
    // This is a copy of the scene's roots, or an empty list without a scene, in which case an
    // object with no parent gets index 0.
    const std::vector<GameObject*> roots = scene_ != nullptr ? scene_->roots_ : std::vector<GameObject*>{};
    const std::vector<GameObject*>& list = parent_ != nullptr ? parent_->children_ : roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        if (scene_ != nullptr) scene_->MoveRootOrder(this, index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The object is already out of the list, so the index means its final place: moving A to 2 in
    // [A, B, C, D] gives [B, C, A, D]. An index of 9 is clamped to 3, the end, and -1 to 0.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
}

// Takes one name per step, relative to this object. Empty parts are skipped, so "arm//hand" equals
// "arm/hand" and an empty path returns the object itself. The first child with a matching name is
// taken without trying later ones of the same name.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children_) {
            if (child->name_ == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

// Starts with the root's name, which FindChild called on that root does not expect.
std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

// Appends to out without clearing it, with each parent ahead of its children.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (GameObject* child : children_) child->CollectSubtree(out);
}

Vec3 GameObject::ParentPosition() const {
    return parent_ != nullptr ? parent_->position() : Vec3(0.0f);
}
Quat GameObject::ParentRotation() const {
    return parent_ != nullptr ? parent_->rotation() : IdentityRotation();
}

Mat4 GameObject::LocalToWorld() const {
    // The rightmost factor acts first: a point is scaled, then rotated, then moved, and after that
    // the parent's matrix applies.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

Mat4 GameObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

// Requires a parent, as does ChildRotation; neither tests for null.
Vec3 GameObject::ChildPosition() const {
    return parent_->TransformPoint(localPosition_);
}

Quat GameObject::ChildRotation() const {
    return glm::normalize(parent_->rotation() * localRotation_);
}

// Multiplies scales axis by axis and ignores rotations between the levels, so it is not exact for
// a rotated child under an unevenly scaled parent.
Vec3 GameObject::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 GameObject::TransformPoint(const Vec3& local) const {
    // position + rotation * (scale * local), composed up the chain.
    const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 GameObject::InverseTransformPoint(const Vec3& world) const {
    // The ancestors are undone first, from the root down, then this object's own steps in reverse:
    // x = 7 gives (7 - 1) / 2 = 3. An axis with scale 0 yields 0 instead of a division by zero.
    const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    return Vec3(localScale_.x != 0.0f ? unrotated.x / localScale_.x : 0.0f,
                localScale_.y != 0.0f ? unrotated.y / localScale_.y : 0.0f,
                localScale_.z != 0.0f ? unrotated.z / localScale_.z : 0.0f);
}

void GameObject::SetPosition(const Vec3& world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

void GameObject::SetRotation(const Quat& world) {
    // Multiplying by the parent's inverse on the left makes parent rotation times local rotation
    // equal the wanted world rotation.
    localRotation_ = glm::normalize(parent_ != nullptr ? glm::inverse(parent_->rotation()) * world : world);
}

void GameObject::SetPositionAndRotation(const Vec3& world, const Quat& worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

void GameObject::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::length(dir) <= 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void GameObject::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat delta = FromEuler(eulerDegrees);
    if (space == Space::Self) {
        // With the delta on the right, the turn is about the object's own axes; on the left, as
        // below, it is about the world axes.
        localRotation_ = glm::normalize(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void GameObject::Rotate(const Vec3& axis, float angleDegrees, Space space) {
    const Quat delta = AngleAxis(angleDegrees, axis);
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void GameObject::Translate(const Vec3& offset, Space space) {
    // A Self offset is rotated but not scaled, so a length of 1 moves the object by one world unit
    // whatever its scale.
    SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component* c = component.get();
    c->object_ = this;
    // Only the address is kept, so the TypeInfo must outlive the component.
    c->type_ = &type;
    c->slot_ = engine_.slots_.Acquire(c);
    componentSteps_ |= type.steps;
    if ((type.steps & kEventSteps) != 0) ++engine_.eventListenersAdded_;
    components_.push_back(std::move(component));
    // Comes last, so that the engine sees a component that already has its object, type and slot
    // and is in the list.
    engine_.ComponentAdded(*c);
    return c;
}

// Returns the first match in the order of adding, judged by IsA on the type found by name. An
// unknown name gives null.
Component* GameObject::FindComponent(std::string_view typeName) const {
    const TypeInfo* wanted = engine_.factory_.Find(typeName);
    if (wanted == nullptr) return nullptr;
    for (const auto& c : components_) {
        if (c->type().IsA(*wanted)) return c.get();
    }
    return nullptr;
}

}  // namespace Zarno
