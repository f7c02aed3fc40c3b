#include "platform/core/SceneParser.h"

#include <map>
#include <set>

#include "platform/core/FieldCodec.h"

namespace Zarno {

using nlohmann::json;

struct SceneParser::Context {
    std::string file;
    std::vector<std::string> errors;
    std::map<std::string, const ObjectDocument*> ids;
    std::set<std::string> templates;
    std::set<std::string> assets;

    void Error(const std::string& where, const std::string& what) {
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    }
};

namespace {

const std::set<std::string>& ObjectKeys() {
    static const std::set<std::string> keys{"id",       "name",  "tag",        "active",  "position",
                                            "rotation", "scale", "components", "children"};
    return keys;
}

std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

}  // namespace

bool SceneParser::IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

bool SceneParser::ParseScene(std::string_view text, const std::string& file, SceneDocument& out,
                             std::vector<std::string>& errors) const {
    Context ctx;
    ctx.file = file;
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        ctx.Error("", "not valid JSON");
    } else if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        ctx.Error("", "expected an object with an \"objects\" list");
    } else {
        for (const auto& [key, value] : root.items()) {
            if (key != "objects")
                ctx.Error(key, "unknown key");
        }
        const json& objects = root["objects"];
        out.objects.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            ParseObject(objects[i], "objects[" + std::to_string(i) + "]", out.objects[i], ctx);
        }
    }
    out.file = file;
    return Finish(ctx, out, errors);
}

bool SceneParser::ParseTemplate(std::string_view text, const std::string& file, SceneDocument& out,
                                std::vector<std::string>& errors) const {
    Context ctx;
    ctx.file = file;
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        ctx.Error("", "not valid JSON");
    } else {
        out.objects.resize(1);
        ParseObject(root, "", out.objects[0], ctx);
    }
    out.file = file;
    return Finish(ctx, out, errors);
}

bool SceneParser::Finish(Context& ctx, SceneDocument& out, std::vector<std::string>& errors) const {
    if (ctx.errors.empty()) {
        // References can only be checked once every id of the file is known.
        for (const ObjectDocument& o : out.objects)
            CheckReferences(o, ctx);
    }
    out.templates.assign(ctx.templates.begin(), ctx.templates.end());
    out.assets.assign(ctx.assets.begin(), ctx.assets.end());
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return ctx.errors.empty();
}

void SceneParser::ParseObject(const json& j, const std::string& where, ObjectDocument& out,
                              Context& ctx) const {
    if (!j.is_object()) {
        ctx.Error(where, "expected an object, got " + FieldCodec::Describe(j));
        return;
    }
    for (const auto& [key, value] : j.items()) {
        if (!ObjectKeys().count(key))
            ctx.Error(Join(where, key), "unknown key");
    }
    auto text = [&](const char* key, std::string& into) {
        if (!j.contains(key))
            return;
        if (j[key].is_string()) {
            into = j[key].get<std::string>();
        } else {
            ctx.Error(Join(where, key), "expected string, got " + FieldCodec::Describe(j[key]));
        }
    };
    auto vec3 = [&](const char* key, Vec3& into, bool numberAllowed) {
        if (!j.contains(key))
            return;
        const json& v = j[key];
        if (numberAllowed && v.is_number()) {
            into = Vec3(v.get<float>());
        } else if (!FieldCodec::ReadVec3(v, into)) {
            ctx.Error(Join(where, key), "expected vector3 [x, y, z], got " + FieldCodec::Describe(v));
        }
    };
    text("id", out.id);
    text("name", out.name);
    text("tag", out.tag);
    if (j.contains("active")) {
        if (j["active"].is_boolean()) {
            out.active = j["active"].get<bool>();
        } else {
            ctx.Error(Join(where, "active"), "expected bool, got " + FieldCodec::Describe(j["active"]));
        }
    }
    vec3("position", out.position, false);
    vec3("rotation", out.rotation, false);
    vec3("scale", out.scale, true);
    if (!out.id.empty()) {
        if (ctx.ids.count(out.id)) {
            ctx.Error(Join(where, "id"), "duplicate id \"" + out.id + "\"");
        } else {
            ctx.ids[out.id] = &out;
        }
    }
    if (j.contains("components")) {
        const json& list = j["components"];
        if (!list.is_array()) {
            ctx.Error(Join(where, "components"), "expected list, got " + FieldCodec::Describe(list));
        } else {
            out.components.resize(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                ParseComponent(list[i], Join(where, "components[" + std::to_string(i) + "]"),
                               out.components[i], ctx);
            }
        }
    }
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) {
            ctx.Error(Join(where, "children"), "expected list, got " + FieldCodec::Describe(list));
        } else {
            out.children.resize(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                ParseObject(list[i], Join(where, "children[" + std::to_string(i) + "]"), out.children[i],
                            ctx);
            }
        }
    }
}

void SceneParser::ParseComponent(const json& j, const std::string& where, ComponentDocument& out,
                                 Context& ctx) const {
    if (!j.is_object()) {
        ctx.Error(where, "expected an object, got " + FieldCodec::Describe(j));
        return;
    }
    if (!j.contains("type") || !j["type"].is_string()) {
        ctx.Error(Join(where, "type"), "expected the component's type name");
        return;
    }
    const std::string typeName = j["type"].get<std::string>();
    out.type = factory_.Find(typeName);
    if (out.type == nullptr) {
        ctx.Error(Join(where, "type"), "unknown component type \"" + typeName + "\"");
        return;
    }
    if (!out.type->create) {
        ctx.Error(Join(where, "type"), "component type \"" + typeName + "\" cannot be created (abstract)");
        return;
    }
    for (const auto& [key, value] : j.items()) {
        if (key == "type")
            continue;
        const std::string at = Join(where, key);
        if (key == "enabled") {
            if (value.is_boolean()) {
                out.enabled = value.get<bool>();
            } else {
                ctx.Error(at, "expected bool, got " + FieldCodec::Describe(value));
            }
            continue;
        }
        const FieldInfo* field = out.type->FindField(key);
        if (field == nullptr) {
            ctx.Error(at, "component type \"" + typeName + "\" has no field \"" + key + "\"");
            continue;
        }
        const std::string problem = FieldCodec::CheckForm(*field, value);
        if (!problem.empty()) {
            ctx.Error(at, "field \"" + typeName + "." + key + "\": " + problem);
            continue;
        }
        out.fields.push_back(FieldDocument{field, value, at});
    }
}

void SceneParser::CheckReferences(const ObjectDocument& o, Context& ctx) const {
    for (const ComponentDocument& c : o.components) {
        for (const FieldDocument& f : c.fields) {
            if (f.field->kind == FieldKind::List) {
                for (std::size_t i = 0; i < f.value.size(); ++i) {
                    CheckReference(*f.field, f.field->elementKind, f.value[i],
                                   f.where + "[" + std::to_string(i) + "]", ctx);
                }
            } else {
                CheckReference(*f.field, f.field->kind, f.value, f.where, ctx);
            }
        }
    }
    for (const ObjectDocument& child : o.children)
        CheckReferences(child, ctx);
}

void SceneParser::CheckReference(const FieldInfo& field, FieldKind kind, const json& v,
                                 const std::string& where, Context& ctx) const {
    if (v.is_null())
        return;
    auto keyed = [&](const char* key) -> const std::string* {
        if (!v.is_object() || !v.contains(key) || !v[key].is_string())
            return nullptr;
        return v[key].get_ptr<const std::string*>();
    };
    switch (kind) {
        case FieldKind::Object:
        case FieldKind::Component: {
            const std::string* id = keyed("ref");
            if (id == nullptr) {
                ctx.Error(where, std::string("expected {\"ref\": id") +
                                     (kind == FieldKind::Component ? ", \"component\": type}" : "}") +
                                     " or null, got " + FieldCodec::Describe(v));
                return;
            }
            auto target = ctx.ids.find(*id);
            if (target == ctx.ids.end()) {
                ctx.Error(where, "no object with id \"" + *id + "\" in this file");
                return;
            }
            if (kind == FieldKind::Object)
                return;
            const std::string* typeName = keyed("component");
            const TypeInfo* wanted = typeName ? factory_.Find(*typeName) : factory_.Find(field.refType);
            if (typeName != nullptr && wanted == nullptr) {
                ctx.Error(where, "unknown component type \"" + *typeName + "\"");
                return;
            }
            const TypeInfo* fieldType = factory_.Find(field.refType);
            if (wanted != nullptr && fieldType != nullptr && !wanted->IsA(*fieldType)) {
                ctx.Error(where, "a \"" + wanted->name + "\" cannot fill a reference to \"" +
                                     fieldType->name + "\"");
                return;
            }
            for (const ComponentDocument& c : target->second->components) {
                if (c.type != nullptr && (wanted == nullptr || c.type->IsA(*wanted)))
                    return;
            }
            ctx.Error(where, "object \"" + *id + "\" has no component \"" +
                                 (wanted ? wanted->name : std::string("of the referenced type")) + "\"");
            return;
        }
        case FieldKind::Template: {
            const std::string* path = keyed("template");
            if (path == nullptr || !IsSafeAssetPath(*path) || path->rfind("templates/", 0) != 0) {
                ctx.Error(where, "expected {\"template\": \"templates/<name>.json\"} or null, got " +
                                     FieldCodec::Describe(v));
                return;
            }
            ctx.templates.insert(*path);
            return;
        }
        case FieldKind::Asset: {
            const std::string* path = keyed("asset");
            if (path == nullptr || !IsSafeAssetPath(*path)) {
                ctx.Error(where, "expected {\"asset\": \"<path under assets/>\"} or null, got " +
                                     FieldCodec::Describe(v));
                return;
            }
            ctx.assets.insert(*path);
            return;
        }
        default:
            return;
    }
}

}  // namespace Zarno
