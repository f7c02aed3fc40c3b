#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/core/TypeInfo.h"

namespace Zarno {

// The steps that type T overrides. A step's member pointer names Component as its class unless T (or
// a base between T and Component) declares it, so the test needs no instance and no virtual call.
template <class T>
constexpr StepMask StepsOf() {
    StepMask m = 0;
    auto has = [](auto member, auto base) { return !std::is_same_v<decltype(member), decltype(base)>; };
    if (has(&T::OnCreate, &Component::OnCreate)) m |= kStepCreate;
    if (has(&T::OnStart, &Component::OnStart)) m |= kStepStart;
    if (has(&T::OnPhysicsStep, &Component::OnPhysicsStep)) m |= kStepPhysics;
    if (has(&T::OnFrame, &Component::OnFrame)) m |= kStepFrame;
    if (has(&T::OnLateFrame, &Component::OnLateFrame)) m |= kStepLateFrame;
    if (has(&T::OnEnable, &Component::OnEnable)) m |= kStepEnable;
    if (has(&T::OnDisable, &Component::OnDisable)) m |= kStepDisable;
    if (has(&T::OnContactBegin, &Component::OnContactBegin)) m |= kStepContactBegin;
    if (has(&T::OnContactStay, &Component::OnContactStay)) m |= kStepContactStay;
    if (has(&T::OnContactEnd, &Component::OnContactEnd)) m |= kStepContactEnd;
    if (has(&T::OnTriggerEnter, &Component::OnTriggerEnter)) m |= kStepTriggerEnter;
    if (has(&T::OnTriggerStay, &Component::OnTriggerStay)) m |= kStepTriggerStay;
    if (has(&T::OnTriggerExit, &Component::OnTriggerExit)) m |= kStepTriggerExit;
    if (has(&T::OnAnimationMotion, &Component::OnAnimationMotion)) m |= kStepAnimationMotion;
    if (has(&T::OnDestroy, &Component::OnDestroy)) m |= kStepDestroy;
    if (has(&T::OnResume, &Component::OnResume)) m |= kStepResume;
    return m;
}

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
// clang-format on

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

// Storage address of a value as its kind's storage type (component references as their base).
template <class M>
void* StorageOf(M& value) {
    if constexpr (FieldTraits<M>::kind == FieldKind::Component) {
        return static_cast<ComponentRefBase*>(&value);
    } else {
        return &value;
    }
}

template <class M>
void DescribeComponentRef(FieldInfo& f) {
    using Target = typename FieldTraits<M>::Target;
    f.refType = typeid(Target);
    f.accepts = [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; };
}

template <class A>
struct ArgTraits;
// clang-format off
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; static int From(const HandlerArg& a) { return a.intValue; } };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; static float From(const HandlerArg& a) { return a.floatValue; } };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; static const std::string& From(const HandlerArg& a) { return a.stringValue; } };
template <> struct ArgTraits<GameObject*> { static constexpr ArgKind kind = ArgKind::Object; static GameObject* From(const HandlerArg& a) { return a.objectValue.Get(); } };
// clang-format on

}  // namespace Detail

// Describes one component type's fields and handlers at registration:
//   factory.Register<Coin>("ZarnoCoin").Field("value", &Coin::value).Handler("PickUp", &Coin::PickUp);
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A field stored in member `member` of T (or of a base of T).
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base of it");
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (Detail::IsVector<M>::value) {
            using E = typename Detail::IsVector<M>::Element;
            f.kind = FieldKind::List;
            f.elementKind = Detail::FieldTraits<E>::kind;
            if constexpr (Detail::FieldTraits<E>::kind == FieldKind::Component)
                Detail::DescribeComponentRef<E>(f);
            f.size = [member](Component& c) { return (static_cast<T&>(c).*member).size(); };
            f.resize = [member](Component& c, std::size_t n) { (static_cast<T&>(c).*member).resize(n); };
            f.elementAt = [member](Component& c, std::size_t i) -> void* {
                return Detail::StorageOf((static_cast<T&>(c).*member)[i]);
            };
        } else {
            f.kind = Detail::FieldTraits<M>::kind;
            if constexpr (Detail::FieldTraits<M>::kind == FieldKind::Component)
                Detail::DescribeComponentRef<M>(f);
            f.address = [member](Component& c) -> void* {
                return Detail::StorageOf(static_cast<T&>(c).*member);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A public handler: a method of T with no argument or one int, float, string or object argument.
    template <class C, class R>
    TypeBuilder& Handler(std::string name, R (C::*method)()) {
        return Add(std::move(name), ArgKind::None,
                   [method](Component& c, const HandlerArg&) { (static_cast<T&>(c).*method)(); });
    }
    template <class C, class R, class A>
    TypeBuilder& Handler(std::string name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return Add(std::move(name), Detail::ArgTraits<Arg>::kind,
                   [method](Component& c, const HandlerArg& a) {
                       (static_cast<T&>(c).*method)(Detail::ArgTraits<Arg>::From(a));
                   });
    }

private:
    TypeBuilder& Add(std::string name, ArgKind arg,
                     std::function<void(Component&, const HandlerArg&)> invoke) {
        info_.handlers.push_back(HandlerInfo{std::move(name), arg, std::move(invoke)});
        return *this;
    }
    TypeInfo& info_;
};

// Component types by name and by C++ type. Scene files, templates, button bindings, clip events and the
// console all go through it.
class ComponentFactory {
public:
    // Registers T under `name`; Base (a registered type, or Component) lends its fields and handlers.
    template <class T, class Base = Component>
    TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        TypeInfo& info = Insert(typeid(T), std::move(name));
        info.steps = StepsOf<T>();
        if constexpr (!std::is_same_v<Base, Component>) {
            static_assert(std::is_base_of_v<Base, T>);
            info.base = Find(typeid(Base));
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        return TypeBuilder<T>(info);
    }

    // The type registered for T; types added in code without registration get an entry named after
    // their C++ type, with no fields.
    template <class T>
    const TypeInfo& TypeOf() {
        if (const TypeInfo* t = Find(typeid(T))) return *t;
        Register<T>(std::string("(unregistered) ") + typeid(T).name());
        return *Find(typeid(T));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> Types() const;
    // A new component of the named type, or nullptr (with the reason) when unknown or abstract.
    std::unique_ptr<Component> Create(const TypeInfo& type, std::string* error = nullptr) const;

private:
    TypeInfo& Insert(std::type_index type, std::string name);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace Zarno
