#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/References.h"
#include "platform/core/TypeInfo.h"

namespace Zarno {

// Turns the JSON form of a reference into its target. Scene files name objects by {"ref": id};
// the console names them by path.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Each returns false with `error` set when the value names nothing acceptable. JSON null is an
    // empty reference and never reaches these.
    virtual bool Object(const nlohmann::json& value, ObjectHandle& out, std::string& error) = 0;
    virtual bool ComponentOf(const nlohmann::json& value, const FieldInfo& field, Handle<Component>& out,
                             std::string& error) = 0;
    virtual bool Template(const nlohmann::json& value, TemplateRef& out, std::string& error) = 0;
    virtual bool Asset(const nlohmann::json& value, AssetRef& out, std::string& error) = 0;
};

// Reads and writes component fields as JSON, through the field descriptions. The forms:
//   bool true/false; int a 32-bit integer; float a number; string a string; vector2/vector3 arrays of
//   numbers; color "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; references as the resolver reads
//   them, or null; lists as arrays of their element's form.
class FieldCodec {
public:
    // Checks the form of a value for a kind without resolving references. Empty when fine, else
    // "expected int, got \"abc\"".
    static std::string CheckForm(FieldKind kind, const nlohmann::json& value);
    static std::string CheckForm(const FieldInfo& field, const nlohmann::json& value);

    // Stores the value into the component's field. On failure nothing is changed.
    static bool Write(const FieldInfo& field, Component& component, const nlohmann::json& value,
                      ReferenceResolver& resolver, std::string& error);
    // The field's value; references as object paths (null when empty or gone), assets and templates
    // as their paths.
    static nlohmann::json Read(const FieldInfo& field, Component& component);

    // "abc" rendered for messages, shortened.
    static std::string Describe(const nlohmann::json& value);
    static bool ReadVec3(const nlohmann::json& value, Vec3& out);
};

}  // namespace Zarno
