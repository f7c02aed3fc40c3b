#pragma once

#include <functional>

#include "platform/core/TypeInfo.h"

namespace Zarno {

// Generic work on described fields, whatever their kind: copying and visiting references (through
// lists and records).
class FieldValues {
public:
    // Copies the field from one holder to another of the same type (holders as in FieldInfo).
    static void Copy(const FieldInfo& field, void* dstHolder, void* srcHolder);
    // Calls fn(kind, storage) for every object and component reference the field holds.
    static void VisitReferences(const FieldInfo& field, void* holder,
                                const std::function<void(FieldKind, void*)>& fn);
    // The same for one stored value of `kind` (an element of a list, a record).
    static void CopyValue(const FieldInfo& field, FieldKind kind, void* dst, const void* src);
    static void VisitValueReferences(const FieldInfo& field, FieldKind kind, void* value,
                                     const std::function<void(FieldKind, void*)>& fn);
};

}  // namespace Zarno
