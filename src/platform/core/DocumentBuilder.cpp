/*
 * Turns a parsed document into live objects in two passes. The first walks the entries, creates
 * objects and components, expands template entries in place, and queues each field value with the
 * scope its references belong to. The second writes the queued values through FieldCodec, with
 * this class as the resolver for references, templates and assets. scopes_ holds one id table for
 * the document and one per template instance, and scope_ selects the table in use while a field is
 * written.
 */
#include "platform/core/DocumentBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateLibrary.h"

namespace Zarno {

std::vector<GameObject*> DocumentBuilder::Build(
    const SceneDocument& document, GameObject* parent,
    const std::function<void(const std::vector<GameObject*>&)>& created) {
    // Scope 0 belongs to the document itself; instances append theirs behind it. Starting afresh
    // here drops the ids of an earlier build.
    scopes_.assign(1, Scope{});
    std::vector<PendingField> fields;
    std::vector<GameObject*> roots;
    const Instance top{nullptr, 0, 0, &document.file, &document.file};
    for (const ObjectDocument& o : document.objects) BuildEntry(o, parent, top, fields, &roots);
    if (created) created(roots);
    // Every object exists now, so references between them resolve.
    for (const PendingField& p : fields) {
        scope_ = p.scope;
        std::string error;
        // A value that cannot be written is logged with its place, and the remaining fields are
        // still filled.
        if (!FieldCodec::Write(*p.field->field, *p.component, p.field->value, *this, error)) {
            Log::Error(*p.file, ": ", *p.where, ".", p.field->field->name, ": ", error);
        }
    }
    scope_ = 0;
    return roots;
}

void DocumentBuilder::BuildEntry(const ObjectDocument& doc, GameObject* parent, const Instance& in,
                                 std::vector<PendingField>& fields, std::vector<GameObject*>* roots) {
    if (doc.include) {
        BuildInstance(*doc.include, parent, in, fields, roots);
        return;
    }
    GameObject* o = BuildObject(doc, parent, in, fields);
    if (o != nullptr && roots != nullptr) roots->push_back(o);
}

void DocumentBuilder::BuildInstance(const IncludeDocument& include, GameObject* parent, const Instance& in,
                                    std::vector<PendingField>& fields, std::vector<GameObject*>* roots) {
    // A template that places itself is never bound to itself, and is refused here with its chain.
    if (!engine_.EnterTemplate(include.path, "place")) return;
    if (!include.document) {
        Log::Error(*in.file, ": ", include.where, ": template '", include.path,
                   "' is not loaded; nothing placed");
        engine_.LeaveTemplate();
        return;
    }
    // The size is read before emplace_back, so it is the index the new scope is about to get: with
    // scopes 0 and 1 present, this instance becomes 2. Scopes are named by index because nested
    // instances grow the vector and may move its elements.
    const Instance inner{&include, scopes_.size(), in.scope, &include.document->file, in.file};
    scopes_.emplace_back();
    if (!include.id.empty()) scopes_[in.scope].instances[include.id] = inner.scope;
    std::vector<GameObject*> made;
    for (const ObjectDocument& o : include.document->objects) BuildEntry(o, parent, inner, fields, &made);
    // Lets a plain id such as "a" name the instance's root object. A group has no single root, and
    // a removed root leaves made empty, so in both cases that lookup gives null.
    if (!include.document->group && !made.empty()) scopes_[inner.scope].root = made.front();
    if (roots != nullptr) roots->insert(roots->end(), made.begin(), made.end());
    engine_.LeaveTemplate();
}

GameObject* DocumentBuilder::BuildObject(const ObjectDocument& doc, GameObject* parent, const Instance& in,
                                         std::vector<PendingField>& fields) {
    const ObjectOverride* change = nullptr;
    if (in.include != nullptr && !in.include->targets.empty()) {
        // Overrides are keyed by the address of the template's own ObjectDocument, so the lookup
        // needs the very document the include was bound to, not a copy.
        auto it = in.include->targets.find(&doc);
        if (it != in.include->targets.end()) change = it->second;
    }
    // Returning before the children are visited leaves out the whole subtree.
    if (change != nullptr && change->remove) return nullptr;
    GameObject* o = engine_.CreateObject(change && change->name ? *change->name : doc.name, parent);
    o->SetTag(change && change->tag ? *change->tag : doc.tag);
    o->SetFileId(doc.id);
    o->SetLocalPosition(change && change->position ? *change->position : doc.position);
    o->SetLocalEulerAngles(change && change->rotation ? *change->rotation : doc.rotation);
    o->SetLocalScale(change && change->scale ? *change->scale : doc.scale);
    if (!(change && change->active ? *change->active : doc.active)) o->SetActive(false);
    if (!doc.id.empty()) scopes_[in.scope].ids[doc.id] = o;
    for (std::size_t i = 0; i < doc.components.size(); ++i) {
        const ComponentDocument& c = doc.components[i];
        std::string error;
        std::unique_ptr<Component> made = engine_.factory().Create(*c.type, &error);
        // i still counts a component that could not be made, so override indexes keep matching the
        // document's positions.
        if (!made) {
            Log::Error(error);
            continue;
        }
        Component* added = o->AddComponent(std::move(made), *c.type);
        bool enabled = c.enabled;
        // An overridden field takes the override's value instead of the template's.
        auto overridden = [&](const FieldInfo* field) {
            if (change == nullptr) return false;
            for (const ComponentOverride& co : change->components) {
                if (co.index != i) continue;
                for (const FieldDocument& f : co.fields) {
                    if (f.field == field) return true;
                }
            }
            return false;
        };
        for (const FieldDocument& f : c.fields) {
            if (!overridden(f.field)) fields.push_back({added, &f, in.scope, in.file, &c.where});
        }
        if (change != nullptr) {
            // These values come from the including file, so they carry the outer scope and file,
            // and a failure is logged against that file.
            for (const ComponentOverride& co : change->components) {
                if (co.index != i) continue;
                if (co.enabled) enabled = *co.enabled;
                for (const FieldDocument& f : co.fields)
                    fields.push_back({added, &f, in.outer, in.outerFile, &co.where});
            }
        }
        if (!enabled) added->SetEnabled(false);
    }
    for (const ObjectDocument& child : doc.children) BuildEntry(child, o, in, fields, nullptr);
    return o;
}

// Walks one path segment per call. For "a/b" from scope 0, head is "a", its instance leads to,
// say, scope 2, and the search goes on there for "b". A last segment is tried as an object first
// and then as an instance, so an object wins over an instance with the same id.
GameObject* DocumentBuilder::Find(std::size_t scope, std::string_view id) const {
    const Scope& s = scopes_[scope];
    const std::size_t slash = id.find('/');
    const std::string_view head = id.substr(0, slash);
    if (slash == std::string_view::npos) {
        if (auto it = s.ids.find(head); it != s.ids.end()) return it->second;
    }
    auto instance = s.instances.find(head);
    if (instance == s.instances.end()) return nullptr;
    if (slash == std::string_view::npos) return scopes_[instance->second].root;
    return Find(instance->second, id.substr(slash + 1));
}

// Looks the id up in scope_, which Build sets for each field just before writing it.
bool DocumentBuilder::Object(const nlohmann::json& value, ObjectHandle& out, std::string& error) {
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        error = "expected {\"ref\": id}";
        return false;
    }
    GameObject* target = Find(scope_, value["ref"].get_ref<const std::string&>());
    if (target == nullptr) {
        error = "no object with id " + value["ref"].dump();
        return false;
    }
    out = ObjectHandle(target);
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
    // Takes the first component, in the object's order, that passes both tests. Without a
    // component name in the value, only the field's own accepts test narrows the choice.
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
    // Only the shape is checked here: the path is stored as written, without looking whether the
    // asset exists.
    out.path = value["asset"].get<std::string>();
    return true;
}

}  // namespace Zarno
