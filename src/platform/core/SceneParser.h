#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentFactory.h"
#include "platform/core/SceneDocument.h"

namespace simdjson::dom {
class element;
class array;
}

namespace Zarno {

// Reads scene and template files (with simdjson: a level's file parses in a fraction of the time a
// general-purpose DOM takes) into documents, checking every type, field, value and reference it
// can check without building: a bad file gives one message per problem, each with the file, the JSON
// path and what was expected; a text that is not JSON, or nests deeper than JsonReader allows, gives
// the line, column and reason. Never throws; safe on a worker thread while the factory is not changed.
class SceneParser {
public:
    explicit SceneParser(const ComponentFactory& factory) : factory_(factory) {}

    // A scene file: {"objects": [ ... ]}.
    bool ParseScene(std::string_view text, const std::string& file, SceneDocument& out,
                    std::vector<std::string>& errors) const;
    // A template file: one object at the top level, or {"objects": [ ... ]} for a group of objects that
    // files place together (a group cannot be copied at run time).
    bool ParseTemplate(std::string_view text, const std::string& file, SceneDocument& out,
                       std::vector<std::string>& errors) const;

    // A path inside the asset root that cannot leave it: relative, no "..", no backslashes.
    static bool IsSafeAssetPath(std::string_view path);

private:
    struct Context;
    // The entries of a file's "objects" list; any other key of the file's root is reported.
    void ParseObjectList(const simdjson::dom::element& root, const simdjson::dom::array& objects,
                         SceneDocument& out, Context& ctx) const;
    void ParseObject(const simdjson::dom::element& j, const std::string& where, ObjectDocument& out,
                     Context& ctx) const;
    void ParseComponent(const simdjson::dom::element& j, const std::string& where, ComponentDocument& out,
                        Context& ctx) const;
    void ParseField(const TypeInfo& type, std::string_view key, const simdjson::dom::element& v,
                    const std::string& at, std::vector<FieldDocument>& out, Context& ctx) const;
    void ParseInclude(const simdjson::dom::element& j, const std::string& where, ObjectDocument& out,
                      Context& ctx) const;
    void ParseOverride(const simdjson::dom::element& j, ObjectOverride& out, Context& ctx) const;
    void RegisterId(const std::string& where, const ObjectDocument& out, Context& ctx) const;
    // Spells out a value's location, only when there is something to report.
    using Where = std::function<std::string()>;
    static bool MayHoldReferences(const FieldInfo& field);
    void CheckFieldReferences(const FieldInfo& field, const nlohmann::json& v, const Where& where,
                              Context& ctx) const;
    void CheckReference(const FieldInfo& field, FieldKind kind, const nlohmann::json& v, const Where& where,
                        Context& ctx) const;
    void CheckReferences(const ObjectDocument& o, Context& ctx) const;
    void CheckFieldsReferences(const std::string& where, const std::vector<FieldDocument>& fields,
                               Context& ctx) const;
    bool Finish(Context& ctx, SceneDocument& out, std::vector<std::string>& errors) const;

    const ComponentFactory& factory_;
};

}  // namespace Zarno
