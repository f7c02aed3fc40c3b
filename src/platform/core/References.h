#pragma once

#include <string>

#include "platform/core/Handle.h"

namespace Zarno {

// A reference to a file under the asset root, by its path relative to that root ("audio/kick.wav").
struct AssetRef {
    std::string path;
    bool IsEmpty() const { return path.empty(); }
    bool operator==(const AssetRef&) const = default;
};

// A reference to a template: an object tree from assets/templates/ held by the engine's template
// library. `root` is the library's prototype (inactive, never stepped); copies are made with
// Engine::Instantiate.
struct TemplateRef {
    std::string path;
    ObjectHandle root;
    bool IsEmpty() const { return path.empty() && root.IsEmpty(); }
};

// The storage of every component-reference field: an untyped handle. ComponentRef<T> adds typed access;
// the engine only stores a component into it after checking that it is a T.
class ComponentRefBase {
public:
    Handle<Component> handle;
};

template <class T>
class ComponentRef : public ComponentRefBase {
public:
    ComponentRef() = default;
    ComponentRef(T* target) { handle = Handle<Component>(static_cast<Component*>(target)); }  // NOLINT
    T* Get() const { return static_cast<T*>(handle.Get()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
};

}  // namespace Zarno
