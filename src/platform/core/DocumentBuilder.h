#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/SceneDocument.h"

namespace Zarno {

class Engine;
class GameObject;
class TemplateLibrary;

// Builds the objects of a document (a scene's or a template's) and fills their fields, resolving
// {"ref": id} within the document and templates through the library. Call inside an engine
// construction batch so that creation steps run after every field is set.
//
// A template entry ({"template": ..., "overrides": ...}, bound by IncludeResolver) builds the
// template's objects in its place, in the template's order, with the overrides applied: references
// in the template's own fields resolve among that instance's objects, override values among the
// including file's (where "a/b" names the object "b" inside the instance "a"). An unbound entry
// builds nothing and is logged.
class DocumentBuilder : public ReferenceResolver {
public:
    DocumentBuilder(Engine& engine, TemplateLibrary& templates) : engine_(engine), templates_(templates) {}

    // Returns the built roots in document order. `created` (if set) sees the roots after every object
    // exists and before any field is filled.
    std::vector<GameObject*> Build(const SceneDocument& document, GameObject* parent,
                                   const std::function<void(const std::vector<GameObject*>&)>& created = {});

    bool Object(const nlohmann::json& value, ObjectHandle& out, std::string& error) override;
    bool ComponentOf(const nlohmann::json& value, const FieldInfo& field, Handle<Component>& out,
                     std::string& error) override;
    bool Template(const nlohmann::json& value, TemplateRef& out, std::string& error) override;
    bool Asset(const nlohmann::json& value, AssetRef& out, std::string& error) override;

private:
    // The objects with ids of one file, or of one instance of a template.
    struct Scope {
        std::map<std::string, GameObject*, std::less<>> ids;
        std::map<std::string, std::size_t, std::less<>> instances;  // id of an instance: its scope
        GameObject* root = nullptr;                                 // of an instance of a one-root template
    };
    // The instance being built: its objects' ids go to `scope`, its override values resolve in `outer`.
    struct Instance {
        const IncludeDocument* include = nullptr;
        std::size_t scope = 0;
        std::size_t outer = 0;
        const std::string* file = nullptr;  // of the objects being built
        const std::string* outerFile = nullptr;
    };
    struct PendingField {
        Component* component;
        const FieldDocument* field;
        std::size_t scope;
        const std::string* file;
        const std::string* where;
    };
    void BuildEntry(const ObjectDocument& doc, GameObject* parent, const Instance& in,
                    std::vector<PendingField>& fields, std::vector<GameObject*>* roots);
    void BuildInstance(const IncludeDocument& include, GameObject* parent, const Instance& in,
                       std::vector<PendingField>& fields, std::vector<GameObject*>* roots);
    GameObject* BuildObject(const ObjectDocument& doc, GameObject* parent, const Instance& in,
                            std::vector<PendingField>& fields);
    GameObject* Find(std::size_t scope, std::string_view id) const;

    Engine& engine_;
    TemplateLibrary& templates_;
    std::vector<Scope> scopes_;
    std::size_t scope_ = 0;  // where the field being written resolves its references
};

}  // namespace Zarno
