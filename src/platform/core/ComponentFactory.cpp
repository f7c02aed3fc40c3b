/*
 * Keeps the registry of component types: it owns one TypeInfo per registered type, indexes it by
 * name and by C++ type, and makes components through the create function stored in it.
 */
#include "platform/core/ComponentFactory.h"
#include "platform/core/Assert.h"

namespace Zarno {

TypeInfo& ComponentFactory::Insert(std::type_index type, std::string name) {
    ZARNO_ASSERT(byName_.find(name) == byName_.end(), "component type registered twice");
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    TypeInfo& ref = *info;
    // Both maps hold plain pointers to the heap object that types_ will own, so entries keep their
    // addresses while types_ grows.
    byName_[ref.name] = &ref;
    byType_[type] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* ComponentFactory::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentFactory::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> ComponentFactory::Types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

std::unique_ptr<Component> ComponentFactory::Create(const TypeInfo& type, std::string* error) const {
    // Only default-constructible, non-abstract types get a create function at registration.
    if (!type.create) {
        if (error != nullptr) *error = "component type \"" + type.name + "\" cannot be created (abstract)";
        return nullptr;
    }
    return type.create();
}

}  // namespace Zarno
