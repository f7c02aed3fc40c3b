/*
 * Names field and argument kinds for messages and looks up what a component type or record
 * describes. Type lookups walk the chain of base pointers from the most derived type upwards,
 * while AllFields gathers from the root downwards. The pointers returned lead into the
 * descriptions' own vectors, so they hold only while those vectors are unchanged.
 */
#include "platform/core/TypeInfo.h"

namespace Zarno {

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
            return "string";
        case FieldKind::Vec2:
            return "vector2";
        case FieldKind::Vec3:
            return "vector3";
        case FieldKind::Color:
            return "color";
        case FieldKind::Object:
            return "object reference";
        case FieldKind::Component:
            return "component reference";
        case FieldKind::Template:
            return "template reference";
        case FieldKind::Asset:
            return "asset reference";
        case FieldKind::Record:
            return "record";
        case FieldKind::List:
            return "list";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new kind has no name here.
    return "?";
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    return "?";
}

const FieldInfo* RecordInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

// The nearest type wins: a field declared again in a derived type hides the base's field of that
// name here, though AllFields lists both.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            if (f.name == fieldName) return &f;
        }
    }
    return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const HandlerInfo& h : t->handlers) {
            if (h.name == handlerName) return &h;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    // The recursion ends at the type with no base, whose fields therefore come first.
    if (base != nullptr) out = base->AllFields();
    for (const FieldInfo& f : fields) out.push_back(&f);
    return out;
}

// Types are compared by address, so a copied TypeInfo does not count as the same type. A type is
// also itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace Zarno
