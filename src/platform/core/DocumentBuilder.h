#pragma once

#include <functional>
#include <map>
#include <string>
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
    struct PendingField {
        Component* component;
        const ComponentDocument* owner;
        const FieldDocument* field;
    };
    GameObject* BuildObject(const ObjectDocument& doc, GameObject* parent, std::vector<PendingField>& fields);

    Engine& engine_;
    TemplateLibrary& templates_;
    std::map<std::string, GameObject*> ids_;
};

}  // namespace Zarno
