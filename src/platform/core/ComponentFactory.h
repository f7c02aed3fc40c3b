#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/FieldDescriber.h"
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
        info_.fields.push_back(Detail::MakeField<T>(std::move(name), member));
        return *this;
    }

    // Marks the field just added as a template that the component copies at its creation step, so
    // that loaders and the validator can refuse templates that would include themselves.
    TypeBuilder& CopiedAtCreation() {
        ZARNO_ASSERT(!info_.fields.empty() && info_.fields.back().kind == FieldKind::Template,
                     "CopiedAtCreation follows a template field");
        info_.fields.back().copiedAtCreation = true;
        return *this;
    }

    // Marks the field just added as state the component keeps while it runs: the console reads it, a
    // scene or template file that sets it is refused (the value would be overwritten or, worse, start
    // the component in a state its steps never set).
    TypeBuilder& RuntimeState() {
        ZARNO_ASSERT(!info_.fields.empty(), "RuntimeState follows a field");
        info_.fields.back().runtimeState = true;
        return *this;
    }

    // Marks the list field just added as one that every scene or template file must set, with at
    // least `count` elements. Components made in code are not checked: they answer a short list at
    // run time with a logged, safe fallback.
    TypeBuilder& AtLeast(std::size_t count) {
        ZARNO_ASSERT(!info_.fields.empty() && info_.fields.back().kind == FieldKind::List,
                     "AtLeast follows a list field");
        info_.fields.back().minElements = count;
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
            ZARNO_ASSERT(info.base != nullptr, "a component's base type must be registered before it");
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
