#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/StepMask.h"

namespace Zarno {

class Engine;
class Scene;

enum class Space { World, Self };

// A scene object: name, tag, active flag, parent and ordered children, a transform, and components.
// Objects are owned by their scene (or the persistent set); refer to them through ObjectHandle.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    Scene* scene() const { return scene_; }
    ObjectHandle handle() { return ObjectHandle(this); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The id the object had in its scene or template file ("" when made in code).
    const std::string& fileId() const { return fileId_; }
    void SetFileId(std::string id) { fileId_ = std::move(id); }

    // Active flags. Changing the flag runs creation, enable and disable steps in the subtree at once
    // and ends the routines of components whose object stops being active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was called on this object or an ancestor and has not yet taken effect.
    bool IsDestroying() const { return destroying_; }

    // Hierarchy. SetParent(nullptr) makes a root of the object's scene. With keepWorld the world
    // placement stays and the local values change; without it the local values stay.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* root();
    void SetParent(GameObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsDescendantOf(const GameObject& ancestor) const;
    // The descendant at a path of child names ("a/b/c"), inactive ones included; nullptr if none.
    GameObject* FindChild(std::string_view path) const;
    // "root/a/b" from the top of the hierarchy.
    std::string Path() const;

    // Transform: local values relative to the parent; world values derived.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quat& r) { localRotation_ = glm::normalize(r); }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation_ = FromEuler(degrees); }

    // A root's world values are its local ones, read without a call.
    Vec3 position() const { return parent_ == nullptr ? localPosition_ : ChildPosition(); }
    Quat rotation() const { return parent_ == nullptr ? localRotation_ : ChildRotation(); }
    // World scale as the product of the local scales up the chain (exact without rotated shear).
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(const Vec3& world, const Quat& worldRotation);

    Vec3 forward() const { return rotation() * Axis::Forward; }
    Vec3 right() const { return rotation() * Axis::Right; }
    Vec3 up() const { return rotation() * Axis::Up; }

    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    // Directions are rotated only (no scale).
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    // Turns the object so that its forward axis points at `target`, its up axis toward `worldUp`.
    void LookAt(const Vec3& target, const Vec3& worldUp = Axis::Up);
    // Rotates by Euler degrees about the world axes or the object's own.
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float angleDegrees, Space space = Space::Self);
    void Translate(const Vec3& offset, Space space = Space::Self);

    // Components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every step that a component ever added to this object overrides: a step outside it has no
    // listener here (components destroyed since may still count, so a step inside may have none).
    StepMask componentSteps() const { return componentSteps_; }
    template <class T>
    T* AddComponent();
    // Adds a component made elsewhere (by the factory); its type must be set.
    Component* AddComponent(std::unique_ptr<Component> component, const TypeInfo& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object and its descendants (depth first, in child order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object and its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    // The first component whose type is, or derives from, the named type.
    Component* FindComponent(std::string_view typeName) const;

    // For Handle<T>.
    const SlotTable* HandleTable() const;
    SlotTable::Id HandleId() const { return slot_; }

private:
    friend class Engine;
    friend class Scene;

    void CollectSubtree(std::vector<GameObject*>& out);
    Vec3 ChildPosition() const;
    Quat ChildRotation() const;
    Vec3 ParentPosition() const;
    Quat ParentRotation() const;

    Engine& engine_;
    Scene* scene_ = nullptr;
    SlotTable::Id slot_{};
    std::string name_;
    std::string tag_ = "Untagged";
    std::string fileId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed in a scene under active ancestors
    bool everActive_ = false;         // creation steps have run for the components present then
    bool destroying_ = false;
    bool pendingConstruction_ = false;  // made inside Begin/EndConstruction, not yet activated
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = IdentityRotation();
    Vec3 localScale_{1.0f};
    std::vector<std::unique_ptr<Component>> components_;
    StepMask componentSteps_ = 0;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace Zarno
