#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace Fendrik {

// Showing and hiding the scene's optional objects (dialogs, buttons) by handle: an object that is
// gone is neither shown nor hidden, and reads as hidden.
inline void SetShown(const Zarno::ObjectHandle& obj, bool shown) {
    if (Zarno::GameObject* o = obj.Get()) o->SetActive(shown);
}

inline bool IsShown(const Zarno::ObjectHandle& obj) {
    const Zarno::GameObject* o = obj.Get();
    return o != nullptr && o->activeSelf();
}

}  // namespace Fendrik
