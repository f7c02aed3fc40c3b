#pragma once

#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/SlotTable.h"

namespace Zarno {

class GameObject;
class Component;

// A reference to an engine object or component that reads as gone (Get() == nullptr) once its target
// is destroyed. Handles must not outlive the engine whose slot table issued them.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(const SlotTable* table, SlotTable::Id id) : table_(table), id_(id) {}
    // Handle to a live object or component (or the empty handle for nullptr).
    Handle(T* target);  // NOLINT(google-explicit-constructor): handles stand in for pointers

    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return table_ == nullptr; }
    void Reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return table_ == other.table_ && id_ == other.id_; }
    // Compares against a live pointer (nullptr equals a gone or empty handle).
    bool operator==(const T* target) const { return Get() == target; }

    // Conversion to a handle of a base type.
    template <class U>
    operator Handle<U>() const  // NOLINT(google-explicit-constructor)
        requires std::is_convertible_v<T*, U*> {
        return Handle<U>(table_, id_);
    }

    const SlotTable* table() const { return table_; }
    SlotTable::Id id() const { return id_; }

private:
    const SlotTable* table_ = nullptr;
    SlotTable::Id id_{};
};

using ObjectHandle = Handle<GameObject>;

// Objects occupy their slots as GameObject*, components as Component*; a component handle casts down
// from there, so a handle may only be made from a pointer of its own type (or converted to a base).
template <class T>
T* Handle<T>::Get() const {
    if (table_ == nullptr) return nullptr;
    void* occupant = table_->Resolve(id_);
    if constexpr (std::is_same_v<T, GameObject>) {
        return static_cast<GameObject*>(occupant);
    } else {
        auto* component = static_cast<Component*>(occupant);
#if ZARNO_ASSERTIONS_ON
        ZARNO_ASSERT(component == nullptr || dynamic_cast<T*>(component) != nullptr,
                     "a component handle read as a type its component is not");
#endif
        return static_cast<T*>(component);
    }
}

template <class T>
Handle<T>::Handle(T* target) {
    if (target != nullptr) {
        table_ = target->HandleTable();
        id_ = target->HandleId();
    }
}

}  // namespace Zarno
