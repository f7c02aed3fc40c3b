#include "platform/core/DocumentBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateLibrary.h"

namespace Zarno {

std::vector<GameObject*> DocumentBuilder::Build(
    const SceneDocument& document, GameObject* parent,
    const std::function<void(const std::vector<GameObject*>&)>& created) {
    ids_.clear();
    std::vector<PendingField> fields;
    std::vector<GameObject*> roots;
    for (const ObjectDocument& o : document.objects) roots.push_back(BuildObject(o, parent, fields));
    if (created) created(roots);
    // Every object exists now, so references between them resolve.
    for (const PendingField& p : fields) {
        std::string error;
        if (!FieldCodec::Write(*p.field->field, *p.component, p.field->value, *this, error)) {
            Log::Error(document.file, ": ", p.owner->where, ".", p.field->field->name, ": ", error);
        }
    }
    return roots;
}

GameObject* DocumentBuilder::BuildObject(const ObjectDocument& doc, GameObject* parent,
                                         std::vector<PendingField>& fields) {
    GameObject* o = engine_.CreateObject(doc.name, parent);
    o->SetTag(doc.tag);
    o->SetFileId(doc.id);
    o->SetLocalPosition(doc.position);
    o->SetLocalEulerAngles(doc.rotation);
    o->SetLocalScale(doc.scale);
    if (!doc.active) o->SetActive(false);
    if (!doc.id.empty()) ids_[doc.id] = o;
    for (const ComponentDocument& c : doc.components) {
        std::string error;
        std::unique_ptr<Component> made = engine_.factory().Create(*c.type, &error);
        if (!made) {
            Log::Error(error);
            continue;
        }
        Component* added = o->AddComponent(std::move(made), *c.type);
        if (!c.enabled) added->SetEnabled(false);
        for (const FieldDocument& f : c.fields) fields.push_back({added, &c, &f});
    }
    for (const ObjectDocument& child : doc.children) BuildObject(child, o, fields);
    return o;
}

bool DocumentBuilder::Object(const nlohmann::json& value, ObjectHandle& out, std::string& error) {
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        error = "expected {\"ref\": id}";
        return false;
    }
    auto it = ids_.find(value["ref"].get<std::string>());
    if (it == ids_.end()) {
        error = "no object with id " + value["ref"].dump();
        return false;
    }
    out = ObjectHandle(it->second);
    return true;
}

bool DocumentBuilder::ComponentOf(const nlohmann::json& value, const FieldInfo& field, Handle<Component>& out,
                                  std::string& error) {
    ObjectHandle target;
    if (!Object(value, target, error)) return false;
    const TypeInfo* wanted = nullptr;
    if (value.contains("component") && value["component"].is_string()) {
        wanted = engine_.factory().Find(value["component"].get<std::string>());
    }
    for (const auto& c : target->components()) {
        if ((wanted == nullptr || c->type().IsA(*wanted)) && (!field.accepts || field.accepts(*c))) {
            out = Handle<Component>(c.get());
            return true;
        }
    }
    error = "object " + value["ref"].dump() + " has no matching component";
    return false;
}

bool DocumentBuilder::Template(const nlohmann::json& value, TemplateRef& out, std::string& error) {
    if (!value.is_object() || !value.contains("template") || !value["template"].is_string()) {
        error = "expected {\"template\": path}";
        return false;
    }
    const std::string path = value["template"].get<std::string>();
    out = templates_.Get(engine_, path);
    if (out.root.IsEmpty()) {
        error = "template \"" + path + "\" is not loaded";
        return false;
    }
    return true;
}

bool DocumentBuilder::Asset(const nlohmann::json& value, AssetRef& out, std::string& error) {
    if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string()) {
        error = "expected {\"asset\": path}";
        return false;
    }
    out.path = value["asset"].get<std::string>();
    return true;
}

}  // namespace Zarno
