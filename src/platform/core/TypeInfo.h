#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/StepMask.h"

namespace Zarno {

// The kinds of editable field a component type can describe. Each kind has one storage type:
// Bool bool, Int int, Float float, String std::string, Vec2 Vec2, Vec3 Vec3, Color Color,
// Object ObjectHandle, Component ComponentRefBase (ComponentRef<T>), Template TemplateRef,
// Asset AssetRef, Record a plain struct that describes its own fields (see RecordBuilder), List
// std::vector of one of the others.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Object,
    Component,
    Template,
    Asset,
    Record,
    List
};

const char* FieldKindName(FieldKind kind);

struct RecordInfo;

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldKind elementKind = FieldKind::Int;  // the element kind of a List
    // For Component fields (or lists of them): the referenced type's C++ type, and whether a given
    // component may be stored (it is of that type or derived from it).
    std::type_index refType = typeid(void);
    std::function<bool(const Component&)> accepts;
    // For Record fields (or lists of them): the record's own description.
    const RecordInfo* record = nullptr;
    // For Template fields: the component copies the template when it is created, so the template is
    // part of whatever holds the component and must never come back to it (see TypeBuilder).
    bool copiedAtCreation = false;
    // The component's own state while it runs (whether the level is in play, a countdown, a flag set
    // by a contact): the console reads and sets it, scene and template files may not (see TypeBuilder).
    bool runtimeState = false;
    // Lists the component cannot work without (the attack clips a monster picks from, the waypoints of
    // a path): a file that leaves the field out, or gives fewer elements, is refused (see TypeBuilder).
    std::size_t minElements = 0;

    // `holder` is what holds the field: a component's Component* (never a pointer to the derived
    // type) or, for a field of a record, the record itself.
    // Storage of a non-list field, as the kind's storage type.
    std::function<void*(void* holder)> address;
    // Lists: element count, resize, and the storage of element i as the element kind's storage type.
    std::function<std::size_t(void* holder)> size;
    std::function<void(void* holder, std::size_t)> resize;
    std::function<void*(void* holder, std::size_t)> elementAt;
};

// A plain struct used as a field (an element of a catalogue list, say): its fields and how to copy it.
struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::function<void(void* dst, const void* src)> copy;
    const FieldInfo* FindField(std::string_view fieldName) const;
};

enum class ArgKind { None, Int, Float, String, Object };

const char* ArgKindName(ArgKind kind);

// An argument for a public handler, as bound to a button, a clip event or typed at the console.
struct HandlerArg {
    ArgKind kind = ArgKind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    ObjectHandle objectValue;
};

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const HandlerArg&)> invoke;
};

// Everything the engine knows about one component type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;  // registered base type whose fields and handlers are inherited
    StepMask steps = 0;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;                       // own fields, in declaration order
    std::vector<HandlerInfo> handlers;                   // own handlers

    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const HandlerInfo* FindHandler(std::string_view handlerName) const;
    // Every field, bases first, in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
    bool IsA(const TypeInfo& other) const;
};

}  // namespace Zarno
