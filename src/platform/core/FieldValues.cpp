/*
 * Copies described fields between holders and walks the object and component references inside
 * them, without knowing the C++ types of the holders. Both jobs split a list into elements and
 * then handle one value by its kind. Copying hands a record to its own copy function, while
 * visiting goes through the record's fields one by one and so recurses.
 */
#include "platform/core/FieldValues.h"
#include "platform/core/Assert.h"

#include <cstring>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/References.h"

namespace Zarno {
namespace {

// Both addresses must hold a live T, since this assigns to an existing value rather than
// constructing one.
template <class T>
void CopyAs(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

}  // namespace

// The kind is separate from the field because Copy passes the element kind for lists; the field
// itself is needed only to find a record's description.
void FieldValues::CopyValue(const FieldInfo& field, FieldKind kind, void* dst, const void* src) {
    switch (kind) {
        case FieldKind::Bool:
            return CopyAs<bool>(dst, src);
        case FieldKind::Int:
            // Bytewise: the storage may be an int-sized enumeration.
            std::memcpy(dst, src, sizeof(int));
            return;
        case FieldKind::Float:
            return CopyAs<float>(dst, src);
        case FieldKind::String:
            return CopyAs<std::string>(dst, src);
        case FieldKind::Vec2:
            return CopyAs<Vec2>(dst, src);
        case FieldKind::Vec3:
            return CopyAs<Vec3>(dst, src);
        case FieldKind::Color:
            return CopyAs<Color>(dst, src);
        case FieldKind::Object:
            return CopyAs<ObjectHandle>(dst, src);
        case FieldKind::Component:
            // Assigns just the common base, which is the address that StorageOf gives for any
            // typed component reference.
            return CopyAs<ComponentRefBase>(dst, src);
        case FieldKind::Template:
            return CopyAs<TemplateRef>(dst, src);
        case FieldKind::Asset:
            return CopyAs<AssetRef>(dst, src);
        case FieldKind::Record:
            return field.record->copy(dst, src);
        case FieldKind::List:
            ZARNO_ASSERT(false, "lists are copied element by element");
            return;
    }
}

void FieldValues::Copy(const FieldInfo& field, void* dstHolder, void* srcHolder) {
    if (field.kind != FieldKind::List) {
        CopyValue(field, field.kind, field.address(dstHolder), field.address(srcHolder));
        return;
    }
    const std::size_t n = field.size(srcHolder);
    // Matching the size first drops surplus elements and creates missing ones: copying 2 elements
    // over 5 leaves 2.
    field.resize(dstHolder, n);
    for (std::size_t i = 0; i < n; ++i) {
        CopyValue(field, field.elementKind, field.elementAt(dstHolder, i), field.elementAt(srcHolder, i));
    }
}

void FieldValues::VisitValueReferences(const FieldInfo& field, FieldKind kind, void* value,
                                       const std::function<void(FieldKind, void*)>& fn) {
    if (kind == FieldKind::Object || kind == FieldKind::Component) {
        // The callback gets the address of the stored reference, so it can change it in place.
        // Empty references are passed too.
        fn(kind, value);
    } else if (kind == FieldKind::Record) {
        for (const FieldInfo& sub : field.record->fields) VisitReferences(sub, value, fn);
    }
}

void FieldValues::VisitReferences(const FieldInfo& field, void* holder,
                                  const std::function<void(FieldKind, void*)>& fn) {
    if (field.kind != FieldKind::List) {
        VisitValueReferences(field, field.kind, field.address(holder), fn);
        return;
    }
    // Elements of other kinds cannot hold references, so a long list of numbers costs no walk.
    if (field.elementKind != FieldKind::Object && field.elementKind != FieldKind::Component &&
        field.elementKind != FieldKind::Record) {
        return;
    }
    // The size is read once, so the callback must not shrink the list being visited.
    for (std::size_t i = 0, n = field.size(holder); i < n; ++i) {
        VisitValueReferences(field, field.elementKind, field.elementAt(holder, i), fn);
    }
}

}  // namespace Zarno
