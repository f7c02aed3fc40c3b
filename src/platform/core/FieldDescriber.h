#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/core/TypeInfo.h"

namespace Zarno {

template <class R>
class RecordBuilder;
template <class R>
const RecordInfo& RecordInfoOf();

// A plain struct becomes a record field by describing its fields once:
//   struct ThemeData {
//       std::string name;
//       int levelNumbers = 0;
//       template <class B> static void Describe(B& b) {
//           b.Field("name", &ThemeData::name).Field("levelNumbers", &ThemeData::levelNumbers);
//       }
//   };
template <class R>
concept DescribedRecord = requires(RecordBuilder<R>& b) {
    R::Describe(b);
};

namespace Detail {

template <class M>
struct FieldTraits;
// clang-format off
template <> struct FieldTraits<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldTraits<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldTraits<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldTraits<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct FieldTraits<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldTraits<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldTraits<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldTraits<ObjectHandle> { static constexpr FieldKind kind = FieldKind::Object; };
template <> struct FieldTraits<TemplateRef> { static constexpr FieldKind kind = FieldKind::Template; };
template <> struct FieldTraits<AssetRef> { static constexpr FieldKind kind = FieldKind::Asset; };
template <class T> struct FieldTraits<ComponentRef<T>> {
    static constexpr FieldKind kind = FieldKind::Component;
    using Target = T;
};
template <DescribedRecord R> struct FieldTraits<R> { static constexpr FieldKind kind = FieldKind::Record; };
// Enumerations are stored and edited as their integer values (read and written bytewise as an int).
template <class E> requires std::is_enum_v<E> struct FieldTraits<E> {
    static_assert(sizeof(E) == sizeof(int), "enumeration fields need an int-sized underlying type");
    static constexpr FieldKind kind = FieldKind::Int;
};
// clang-format on

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

// The holder of a field as its C++ type: components arrive as Component*, records as themselves.
template <class Owner>
Owner* HolderCast(void* holder) {
    if constexpr (std::is_base_of_v<Component, Owner>) {
        return static_cast<Owner*>(static_cast<Component*>(holder));
    } else {
        return static_cast<Owner*>(holder);
    }
}

// Storage address of a value as its kind's storage type (component references as their base).
template <class M>
void* StorageOf(M& value) {
    if constexpr (FieldTraits<M>::kind == FieldKind::Component) {
        return static_cast<ComponentRefBase*>(&value);
    } else {
        return &value;
    }
}

// Fills the kind-specific parts of a field description for values of type M.
template <class M>
void DescribeValue(FieldInfo& f) {
    if constexpr (FieldTraits<M>::kind == FieldKind::Component) {
        using Target = typename FieldTraits<M>::Target;
        f.refType = typeid(Target);
        f.accepts = [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; };
    } else if constexpr (FieldTraits<M>::kind == FieldKind::Record) {
        f.record = &RecordInfoOf<M>();
    }
}

// The description of the field `member` of Owner (a component type or a record).
template <class Owner, class C, class M>
FieldInfo MakeField(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, Owner>, "the member must belong to the type or a base of it");
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        f.kind = FieldKind::List;
        f.elementKind = FieldTraits<E>::kind;
        DescribeValue<E>(f);
        f.size = [member](void* h) { return (HolderCast<Owner>(h)->*member).size(); };
        f.resize = [member](void* h, std::size_t n) { (HolderCast<Owner>(h)->*member).resize(n); };
        f.elementAt = [member](void* h, std::size_t i) -> void* {
            return StorageOf((HolderCast<Owner>(h)->*member)[i]);
        };
    } else {
        f.kind = FieldTraits<M>::kind;
        DescribeValue<M>(f);
        f.address = [member](void* h) -> void* { return StorageOf(HolderCast<Owner>(h)->*member); };
    }
    return f;
}

}  // namespace Detail

template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    template <class C, class M>
    RecordBuilder& Field(std::string name, M C::*member) {
        info_.fields.push_back(Detail::MakeField<R>(std::move(name), member));
        return *this;
    }

private:
    RecordInfo& info_;
};

// The description of record type R, made once.
template <class R>
const RecordInfo& RecordInfoOf() {
    static const RecordInfo info = [] {
        RecordInfo i;
        i.name = typeid(R).name();
        RecordBuilder<R> builder(i);
        R::Describe(builder);
        i.copy = [](void* dst, const void* src) { *static_cast<R*>(dst) = *static_cast<const R*>(src); };
        return i;
    }();
    return info;
}

}  // namespace Zarno
