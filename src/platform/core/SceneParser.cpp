/*
 * Turns the JSON text of a scene or template into a SceneDocument, checking keys, value forms,
 * ranges and references on the way. simdjson parses the text, and a recursive walk over its tree
 * fills the objects, their components and their template placements. One Context per call gathers
 * problems, ids and the templates and assets named. Problems do not stop the walk, so one pass can
 * report many. References are checked in a second pass, which runs only when the walk found
 * nothing wrong, and what both passes gathered is then handed to the document and the caller.
 */
#include "platform/core/SceneParser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <simdjson.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReader.h"

namespace Zarno {

using nlohmann::json;
namespace dom = simdjson::dom;

// Working state of one parse. `ids` and `instances` hold plain pointers into the document being
// filled, which is why object lists are sized before their entries are parsed. The sets merge
// repeated paths and keep them sorted; each path in `includes` is also in `templates`, but not the
// other way round.
struct SceneParser::Context {
    std::string file;
    std::vector<std::string> errors;
    std::map<std::string, const ObjectDocument*> ids;
    std::set<std::string> templates;
    std::set<std::string> includes;
    std::set<std::string> assets;
    std::vector<IncludeDocument*> instances;
    std::vector<InstanceReference> instanceReferences;

    void Error(const std::string& where, const std::string& what) {
        // Gives "file: place: problem", or "file: problem" when the whole text is meant and there
        // is no place to name.
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    }
};

namespace {

std::string Join(const std::string& where, const std::string& key) {
    // The root object of a template has an empty place, so its keys read "name" and not ".name".
    return where.empty() ? key : where + "." + key;
}

// Field values stay JSON (nlohmann) until they are written through the field codec.
json ToJson(const dom::element& e) {
    // Recurses once per level of nesting, which is bounded because ParseText refuses text that
    // nests too deep before any element exists.
    switch (e.type()) {
        case dom::element_type::ARRAY: {
            json out = json::array();
            for (dom::element item : dom::array(e)) out.push_back(ToJson(item));
            return out;
        }
        case dom::element_type::OBJECT: {
            json out = json::object();
            for (dom::key_value_pair field : dom::object(e))
                out[std::string(field.key)] = ToJson(field.value);
            return out;
        }
        case dom::element_type::INT64:
            return int64_t(e);
        // simdjson gives this type only to integers too large for int64_t, so they keep their
        // exact value instead of wrapping or turning into doubles.
        case dom::element_type::UINT64:
            return uint64_t(e);
        case dom::element_type::DOUBLE:
            return double(e);
        case dom::element_type::STRING:
            return std::string(std::string_view(e));
        case dom::element_type::BOOL:
            return bool(e);
        case dom::element_type::NULL_VALUE:
            return nullptr;
    }
    return nullptr;
}

std::string Describe(const dom::element& e) {
    return FieldCodec::Describe(ToJson(e));
}

// Object placements: positions and scales past this many metres (or times) are content mistakes, and
// far enough out that float precision breaks physics and rendering; angles only need to be finite.
constexpr double kMaxPlacement = 1e6;

// A number that stays finite as a float and within ±limit.
bool ReadCoordinate(const dom::element& e, double limit, float& out) {
    double d;
    // Integers are accepted as well, since simdjson converts any JSON number to double here.
    if (e.get(d) != simdjson::SUCCESS) return false;
    out = static_cast<float>(d);
    // The finite test is made on the float, because 1e39 is a fine double but too large for a
    // float; that is what refuses it when the limit is the largest double. The limit itself is
    // allowed, so 1e6 passes as a position.
    return std::isfinite(out) && std::abs(d) <= limit;
}

bool ReadVec3(const dom::element& e, double limit, Vec3& out) {
    dom::array a;
    if (e.get(a) != simdjson::SUCCESS || a.size() != 3) return false;
    float v[3];
    int i = 0;
    for (dom::element x : a) {
        // The numbers go to a local array first, so `out` keeps its old value when any of the
        // three is refused.
        if (!ReadCoordinate(x, limit, v[i++])) return false;
    }
    out = Vec3(v[0], v[1], v[2]);
    return true;
}

std::string LimitText(double limit) {
    // The exact comparison works because callers pass the constant itself. The other limit in use,
    // the largest double for rotations, only asks for finite numbers.
    return limit == kMaxPlacement ? " within ±1e6" : " of finite numbers";
}

// Parses text into a DOM owned by the parser; false, with the reason, when the text is not JSON or
// nests too deep for the code that walks it.
bool ParseText(std::string_view text, dom::parser& parser, dom::element& root, std::string& error) {
    error = JsonReader::CheckDepth(text);
    if (!error.empty()) return false;
    // The last argument lets simdjson copy the text into a buffer with the padding it reads past
    // the end; a string_view promises no such room. The element points into the parser, so the
    // caller's parser must live as long as `root` is used.
    const simdjson::error_code code = parser.parse(text.data(), text.size(), true).get(root);
    if (code == simdjson::SUCCESS) return true;
    // simdjson says what but not where; nlohmann's reading of the same text says both.
    error = JsonReader::SyntaxError(text);
    // Needed for text that simdjson refuses but the second reading finds no fault with; without it
    // the failure would carry no reason.
    if (error.empty()) error = std::string("not valid JSON: ") + simdjson::error_message(code);
    return false;
}

}  // namespace

// Judges the spelling only and never looks at the disk. A path must be relative, use '/' between
// its parts and have no empty, "." or ".." part: "templates/x.json" passes, while "/x", "a//b" and
// "a/../b" do not.
bool SceneParser::IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The `<=` gives a path that ends in '/' one more round. For "a/" the start is then 2, equal
    // to the size, and the empty last part is refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool SceneParser::ParseScene(std::string_view text, const std::string& file, SceneDocument& out,
                             std::vector<std::string>& errors) const {
    Context ctx;
    ctx.file = file;
    // Declared out here because the elements walked below point into it. The document copies the
    // strings and values it keeps, so the parser can go when the call returns.
    dom::parser parser;
    dom::element root;
    dom::array objects;
    std::string error;
    if (!ParseText(text, parser, root, error)) {
        ctx.Error("", error);
    } else if (!root.is_object() || root["objects"].get(objects) != simdjson::SUCCESS) {
        ctx.Error("", "expected an object with an \"objects\" list");
    } else {
        ParseObjectList(root, objects, out, ctx);
    }
    out.file = file;
    return Finish(ctx, out, errors);
}

void SceneParser::ParseObjectList(const dom::element& root, const dom::array& objects, SceneDocument& out,
                                  Context& ctx) const {
    for (dom::key_value_pair field : dom::object(root)) {
        // Reported without stopping, so the objects themselves are still checked.
        if (field.key != "objects") ctx.Error(std::string(field.key), "unknown key");
    }
    // Sized once, before any object is parsed: RegisterId keeps the address of each object with an
    // id, and growing the list entry by entry would move them.
    out.objects.resize(objects.size());
    std::size_t i = 0;
    for (dom::element o : objects) {
        ParseObject(o, "objects[" + std::to_string(i) + "]", out.objects[i], ctx);
        ++i;
    }
}

bool SceneParser::ParseTemplate(std::string_view text, const std::string& file, SceneDocument& out,
                                std::vector<std::string>& errors) const {
    Context ctx;
    ctx.file = file;
    dom::parser parser;
    dom::element root;
    std::string error;
    dom::array objects;
    if (!ParseText(text, parser, root, error)) {
        // Only a real list under "objects" makes a group. With any other value there the root is
        // read as a single object, and ParseObject then reports "objects" as an unknown key.
        ctx.Error("", error);
    } else if (root.is_object() && root["objects"].get(objects) == simdjson::SUCCESS) {
        // A group of objects, placed together where a file includes it.
        out.group = true;
        // A scene may have an empty list, but a template may not.
        if (objects.size() == 0) ctx.Error("objects", "a template needs at least one object");
        ParseObjectList(root, objects, out, ctx);
    } else {
        out.objects.resize(1);
        // The empty place makes messages name the root's keys directly, as in "position" or
        // "children[0].name".
        ParseObject(root, "", out.objects[0], ctx);
    }
    out.file = file;
    return Finish(ctx, out, errors);
}

bool SceneParser::Finish(Context& ctx, SceneDocument& out, std::vector<std::string>& errors) const {
    // With problems already found, ids may be missing and components may lack a type, so checking
    // references would add misleading complaints about the same mistakes.
    if (ctx.errors.empty()) {
        // References can only be checked once every id of the file is known.
        for (const ObjectDocument& o : out.objects) CheckReferences(o, ctx);
        // Override values resolve in the including file.
        for (const IncludeDocument* include : ctx.instances) {
            for (const ObjectOverride& o : include->overrides) {
                for (const ComponentOverride& c : o.components) CheckFieldsReferences(c.where, c.fields, ctx);
            }
        }
    }
    // Taken after the checks above, because those add the templates and assets named by field
    // values, and the references into instances. A file with earlier problems therefore gets only
    // what its placements gave.
    out.templates.assign(ctx.templates.begin(), ctx.templates.end());
    out.instances = std::move(ctx.instances);
    out.instanceReferences = std::move(ctx.instanceReferences);
    out.includes.assign(ctx.includes.begin(), ctx.includes.end());
    out.assets.assign(ctx.assets.begin(), ctx.assets.end());
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    // Looks at this file's problems only, including any the reference checks just added; what the
    // caller had in `errors` before plays no part.
    return ctx.errors.empty();
}

void SceneParser::ParseObject(const dom::element& j, const std::string& where, ObjectDocument& out,
                              Context& ctx) const {
    if (!j.is_object()) {
        ctx.Error(where, "expected an object, got " + Describe(j));
        return;
    }
    // The presence of the key decides, whatever its value; a bad path is then reported by
    // ParseInclude. The id is registered here too, so that references can find the instance.
    if (j["template"].error() == simdjson::SUCCESS) {
        ParseInclude(j, where, out, ctx);
        RegisterId(where, out, ctx);
        return;
    }
    for (dom::key_value_pair field : dom::object(j)) {
        const std::string_view key = field.key;
        const dom::element& v = field.value;
        // A function rather than a string, so the path text is put together only when there is a
        // problem to report.
        auto at = [&] { return Join(where, std::string(key)); };
        auto text = [&](std::string& into) {
            if (v.is_string()) {
                into = std::string(std::string_view(v));
            } else {
                ctx.Error(at(), "expected string, got " + Describe(v));
            }
        };
        auto vec3 = [&](Vec3& into, bool numberAllowed, double limit) {
            float uniform = 0.0f;
            // Only scale allows a single number, and 2 then means (2, 2, 2). For the other vectors
            // a number falls through to ReadVec3, which refuses it because it is not a list.
            if (numberAllowed && v.is_number()) {
                if (ReadCoordinate(v, limit, uniform)) {
                    into = Vec3(uniform);
                } else {
                    ctx.Error(at(), "expected a number" + LimitText(limit) + ", got " + Describe(v));
                }
            } else if (!ReadVec3(v, limit, into)) {
                ctx.Error(at(), "expected vector3 [x, y, z]" + LimitText(limit) + ", got " + Describe(v));
            }
        };
        auto list = [&](auto& into, const char* item, auto parse) {
            dom::array a;
            if (v.get(a) != simdjson::SUCCESS) {
                ctx.Error(at(), "expected list, got " + Describe(v));
                return;
            }
            // Full size first, for the same reason as in ParseObjectList: children register their
            // addresses while their siblings are still to be parsed.
            into.resize(a.size());
            std::size_t i = 0;
            for (dom::element e : a) {
                parse(e, Join(where, std::string(item) + "[" + std::to_string(i) + "]"), into[i]);
                ++i;
            }
        };
        if (key == "id") {
            text(out.id);
        } else if (key == "name") {
            text(out.name);
        } else if (key == "tag") {
            text(out.tag);
        } else if (key == "active") {
            if (v.is_bool()) {
                out.active = bool(v);
            } else {
                ctx.Error(at(), "expected bool, got " + Describe(v));
            }
        } else if (key == "position") {
            vec3(out.position, false, kMaxPlacement);
        } else if (key == "rotation") {
            // The largest double is in effect no limit, so an angle such as 720 is accepted.
            vec3(out.rotation, false, std::numeric_limits<double>::max());
        } else if (key == "scale") {
            vec3(out.scale, true, kMaxPlacement);
        } else if (key == "components") {
            list(out.components, "components",
                 [&](const dom::element& e, const std::string& w, ComponentDocument& c) {
                     ParseComponent(e, w, c, ctx);
                 });
        } else if (key == "children") {
            list(out.children, "children",
                 [&](const dom::element& e, const std::string& w, ObjectDocument& o) {
                     ParseObject(e, w, o, ctx);
                 });
        } else {
            ctx.Error(at(), "unknown key");
        }
    }
    // Runs after all keys are read, since "id" may stand anywhere in the entry. Children have
    // registered by then, so when a parent and its child share an id, the parent is the one
    // reported.
    RegisterId(where, out, ctx);
}

void SceneParser::RegisterId(const std::string& where, const ObjectDocument& out, Context& ctx) const {
    if (out.id.empty()) return;
    if (out.id.find('/') != std::string::npos) {
        // "a/b" names the object "b" inside the instance "a".
        ctx.Error(Join(where, "id"), "an id may not contain '/'");
    } else if (ctx.ids.count(out.id)) {
        // The first object to register keeps the id; the later one is reported and not entered.
        // Objects without an id never get here, so any number of them is fine.
        ctx.Error(Join(where, "id"), "duplicate id \"" + out.id + "\"");
    } else {
        ctx.ids[out.id] = &out;
    }
}

void SceneParser::ParseComponent(const dom::element& j, const std::string& where, ComponentDocument& out,
                                 Context& ctx) const {
    if (!j.is_object()) {
        ctx.Error(where, "expected an object, got " + Describe(j));
        return;
    }
    // Kept in the document because the reference checks run later, when the walk's own path is
    // gone.
    out.where = where;
    std::string_view typeName;
    // The type is looked up before the loop over the keys, as the fields cannot be read without it
    // and "type" need not come first. A missing value and one that is not a string get the same
    // message.
    if (j["type"].get(typeName) != simdjson::SUCCESS) {
        ctx.Error(Join(where, "type"), "expected the component's type name");
        return;
    }
    out.type = factory_.Find(typeName);
    if (out.type == nullptr) {
        ctx.Error(Join(where, "type"), "unknown component type \"" + std::string(typeName) + "\"");
        return;
    }
    // A type may be registered without a way to create it, as a base for others. Such a type can
    // be the target of a reference but not an entry in a component list.
    if (!out.type->create) {
        ctx.Error(Join(where, "type"),
                  "component type \"" + std::string(typeName) + "\" cannot be created (abstract)");
        return;
    }
    for (dom::key_value_pair entry : dom::object(j)) {
        if (entry.key == "type") continue;
        const std::string_view key = entry.key;
        auto at = [&] { return Join(where, std::string(key)); };
        if (key == "enabled") {
            if (entry.value.is_bool()) {
                out.enabled = bool(entry.value);
            } else {
                ctx.Error(at(), "expected bool, got " + Describe(entry.value));
            }
            continue;
        }
        ParseField(*out.type, key, entry.value, at(), out.fields, ctx);
    }
    // ParseField counts the elements of a list that is given; this finds the required one that was
    // left out. Fields are matched by address, because a FieldDocument points at the type's own
    // field entry. Overrides call ParseField directly and skip this, so they need not repeat
    // required fields.
    for (const FieldInfo& field : out.type->fields) {
        if (field.minElements == 0) continue;
        const bool given = std::any_of(out.fields.begin(), out.fields.end(),
                                       [&](const FieldDocument& f) { return f.field == &field; });
        if (!given) {
            ctx.Error(where, "field \"" + out.type->name + "." + field.name +
                                 "\" must be set, with at least " + std::to_string(field.minElements) +
                                 " element(s)");
        }
    }
}

// Shared by components and overrides. The value is added to `out` only after every check has
// passed, so later steps find only known fields with values of an accepted form.
void SceneParser::ParseField(const TypeInfo& type, std::string_view key, const dom::element& v,
                             const std::string& at, std::vector<FieldDocument>& out, Context& ctx) const {
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) {
        ctx.Error(at, "component type \"" + type.name + "\" has no field \"" + std::string(key) + "\"");
        return;
    }
    if (field->runtimeState) {
        ctx.Error(at, "field \"" + type.name + "." + std::string(key) +
                          "\" is state the component keeps while it runs; files cannot set it");
        return;
    }
    json value = ToJson(v);
    const std::string problem = FieldCodec::CheckForm(*field, value);
    if (!problem.empty()) {
        ctx.Error(at, "field \"" + type.name + "." + std::string(key) + "\": " + problem);
        return;
    }
    // Applies to lists only. A null that CheckForm accepts is not an array and passes without
    // being counted.
    if (value.is_array() && value.size() < field->minElements) {
        ctx.Error(at, "field \"" + type.name + "." + std::string(key) + "\": expected at least " +
                          std::to_string(field->minElements) + " element(s), got " +
                          std::to_string(value.size()));
        return;
    }
    out.push_back(FieldDocument{field, std::move(value)});
}

void SceneParser::ParseInclude(const dom::element& j, const std::string& where, ObjectDocument& out,
                               Context& ctx) const {
    // The document shares ownership of this record while Context keeps a plain pointer to it.
    // Moving the shared_ptr at the end does not move the record, so that pointer stays good.
    auto include = std::make_shared<IncludeDocument>();
    include->where = where;
    for (dom::key_value_pair field : dom::object(j)) {
        const std::string_view key = field.key;
        const dom::element& v = field.value;
        const std::string at = Join(where, std::string(key));
        if (key == "template") {
            std::string_view path;
            // rfind from position 0 can match only at the start, which makes it a prefix test:
            // "templates/x.json" passes and "scenes/x.json" does not.
            if (v.get(path) != simdjson::SUCCESS || !IsSafeAssetPath(path) ||
                path.rfind("templates/", 0) != 0) {
                ctx.Error(at, "expected \"templates/<name>.json\", got " + Describe(v));
                continue;
            }
            include->path = std::string(path);
        } else if (key == "id") {
            if (v.is_string()) {
                out.id = std::string(std::string_view(v));
            } else {
                ctx.Error(at, "expected string, got " + Describe(v));
            }
        } else if (key == "overrides") {
            if (!v.is_object()) {
                ctx.Error(at, "expected an object of object paths, got " + Describe(v));
                continue;
            }
            for (dom::key_value_pair o : dom::object(v)) {
                ObjectOverride& override = include->overrides.emplace_back();
                override.path = std::string(o.key);
                override.where = Join(at, override.path);
                ParseOverride(o.value, override, ctx);
            }
        } else {
            // Keys such as "position" or "name" are refused beside "template"; changes to the
            // placed objects go in "overrides".
            ctx.Error(at, "unknown key (an entry with \"template\" takes \"id\" and \"overrides\")");
        }
    }
    // A path that was refused leaves this empty. The problem is already reported, so nothing is
    // recorded for later steps to look up.
    if (include->path.empty()) return;
    // Copied after the loop because "id" may come before or after "template".
    include->id = out.id;
    ctx.templates.insert(include->path);
    // Placed as the file is built: a chain of these that comes back to its start never ends.
    ctx.includes.insert(include->path);
    ctx.instances.push_back(include.get());
    out.include = std::move(include);
}

void SceneParser::ParseOverride(const dom::element& j, ObjectOverride& out, Context& ctx) const {
    // "Root/child" passes, while "/Root", "Root/" and "A//B" each contain an empty name. A bad
    // path does not end the call, so problems inside the override are reported along with it.
    bool pathOk = !out.path.empty() && out.path.front() != '/' && out.path.back() != '/' &&
                  out.path.find("//") == std::string::npos;
    if (!pathOk) ctx.Error(out.where, "expected an object path: names joined by '/'");
    if (!j.is_object()) {
        ctx.Error(out.where, "expected an object, got " + Describe(j));
        return;
    }
    for (dom::key_value_pair field : dom::object(j)) {
        const std::string_view key = field.key;
        const dom::element& v = field.value;
        const std::string at = Join(out.where, std::string(key));
        // The target is optional so that a key left out stays apart from one that is given, even
        // as an empty string.
        auto text = [&](std::optional<std::string>& into) {
            if (v.is_string()) {
                into = std::string(std::string_view(v));
            } else {
                ctx.Error(at, "expected string, got " + Describe(v));
            }
        };
        auto flag = [&](bool& into) {
            if (v.is_bool()) {
                into = bool(v);
            } else {
                ctx.Error(at, "expected bool, got " + Describe(v));
            }
        };
        auto vec3 = [&](std::optional<Vec3>& into, bool numberAllowed, double limit) {
            Vec3 value{0.0f};
            float uniform = 0.0f;
            // A number past the limit falls through to ReadVec3, which refuses it as no list, so
            // both cases share one message. The value is set only when a read succeeds.
            if (numberAllowed && v.is_number() && ReadCoordinate(v, limit, uniform)) {
                into = Vec3(uniform);
            } else if (ReadVec3(v, limit, value)) {
                into = value;
            } else {
                ctx.Error(at, "expected vector3 [x, y, z]" + LimitText(limit) + ", got " + Describe(v));
            }
        };
        if (key == "name") {
            text(out.name);
        } else if (key == "tag") {
            text(out.tag);
        } else if (key == "active") {
            bool active = true;
            flag(active);
            // `flag` writes to a plain bool, hence the local. The test keeps a value of another
            // type from being stored as the local's default of true.
            if (v.is_bool()) out.active = active;
        } else if (key == "remove") {
            flag(out.remove);
        } else if (key == "position") {
            vec3(out.position, false, kMaxPlacement);
        } else if (key == "rotation") {
            vec3(out.rotation, false, std::numeric_limits<double>::max());
        } else if (key == "scale") {
            vec3(out.scale, true, kMaxPlacement);
        } else if (key == "components") {
            if (!v.is_object()) {
                ctx.Error(at, "expected an object of component types, got " + Describe(v));
                continue;
            }
            for (dom::key_value_pair c : dom::object(v)) {
                const std::string cat = Join(at, std::string(c.key));
                // Only the lookup must succeed here. Unlike ParseComponent, this does not ask
                // whether the type can be created.
                const TypeInfo* type = factory_.Find(c.key);
                if (type == nullptr) {
                    ctx.Error(cat, "unknown component type \"" + std::string(c.key) + "\"");
                    continue;
                }
                if (!c.value.is_object()) {
                    ctx.Error(cat, "expected an object of fields, got " + Describe(c.value));
                    continue;
                }
                // Added only when the type is known and the value is an object, so each entry has
                // a type for its fields. The reference is used up before the next round, when the
                // vector may grow and move its entries.
                ComponentOverride& component = out.components.emplace_back();
                component.where = cat;
                component.type = type;
                for (dom::key_value_pair f : dom::object(c.value)) {
                    const std::string fat = Join(cat, std::string(f.key));
                    if (f.key == "enabled") {
                        if (f.value.is_bool()) {
                            component.enabled = bool(f.value);
                        } else {
                            ctx.Error(fat, "expected bool, got " + Describe(f.value));
                        }
                        continue;
                    }
                    ParseField(*type, f.key, f.value, fat, component.fields, ctx);
                }
            }
        } else {
            ctx.Error(at, "unknown key");
        }
    }
}

void SceneParser::CheckReferences(const ObjectDocument& o, Context& ctx) const {
    for (const ComponentDocument& c : o.components) CheckFieldsReferences(c.where, c.fields, ctx);
    // Placed templates have neither components nor children in this document; their override
    // values are checked by Finish instead.
    for (const ObjectDocument& child : o.children) CheckReferences(child, ctx);
}

void SceneParser::CheckFieldsReferences(const std::string& where, const std::vector<FieldDocument>& fields,
                                        Context& ctx) const {
    for (const FieldDocument& f : fields) {
        if (!MayHoldReferences(*f.field)) continue;
        // The place is passed as a function that each level wraps, so no path is put together for
        // the values that turn out fine.
        CheckFieldReferences(
            *f.field, f.value, [&] { return Join(where, f.field->name); }, ctx);
    }
}

bool SceneParser::MayHoldReferences(const FieldInfo& field) {
    // A list is judged by what it holds. A record counts because its own fields may be references;
    // CheckReference looks into it to find out.
    const FieldKind k = field.kind == FieldKind::List ? field.elementKind : field.kind;
    return k == FieldKind::Object || k == FieldKind::Component || k == FieldKind::Template ||
           k == FieldKind::Asset || k == FieldKind::Record;
}

void SceneParser::CheckFieldReferences(const FieldInfo& field, const json& v, const Where& where,
                                       Context& ctx) const {
    if (field.kind != FieldKind::List) {
        CheckReference(field, field.kind, v, where, ctx);
        return;
    }
    // A null value has size 0, so a list that was set to null passes without a round. The third
    // element of a list field "items" is named by the component's place followed by ".items[2]".
    for (std::size_t i = 0; i < v.size(); ++i) {
        CheckReference(
            field, field.elementKind, v[i], [&] { return where() + "[" + std::to_string(i) + "]"; }, ctx);
    }
}

void SceneParser::CheckReference(const FieldInfo& field, FieldKind kind, const json& v, const Where& where,
                                 Context& ctx) const {
    // Null is the way to leave a reference empty, so it is accepted for every kind, also inside
    // lists and records.
    if (v.is_null()) return;
    if (kind == FieldKind::Record) {
        for (const auto& item : v.items()) {
            const std::string& key = item.key();
            const FieldInfo* sub = field.record->FindField(key);
            // Goes back through CheckFieldReferences, so lists of references inside a record, and
            // records inside records, are covered too. A key that is no field of the record is
            // passed over here.
            if (sub != nullptr && MayHoldReferences(*sub)) {
                CheckFieldReferences(
                    *sub, item.value(), [&] { return where() + "." + key; }, ctx);
            }
        }
        return;
    }
    auto keyed = [&](const char* key) -> const std::string* {
        // One null result covers a value that is no object, a missing key and a value that is not
        // a string. The `contains` test must come first, because [] on a const json needs the key
        // to exist. The result points into `v` and copies nothing.
        if (!v.is_object() || !v.contains(key) || !v[key].is_string()) return nullptr;
        return v[key].get_ptr<const std::string*>();
    };
    switch (kind) {
        case FieldKind::Object:
        case FieldKind::Component: {
            const std::string* id = keyed("ref");
            if (id == nullptr) {
                ctx.Error(where(), std::string("expected {\"ref\": id") +
                                       (kind == FieldKind::Component ? ", \"component\": type}" : "}") +
                                       " or null, got " + FieldCodec::Describe(v));
                return;
            }
            // Only the part before the first '/' is an id of this file: "x/door" looks up "x".
            // Without a '/', find gives npos and the whole text is taken. RegisterId refuses ids
            // with a '/', so the two forms cannot be confused.
            auto target = ctx.ids.find(id->substr(0, id->find('/')));
            if (target == ctx.ids.end()) {
                ctx.Error(where(), "no object with id \"" + *id + "\" in this file");
                return;
            }
            const std::string* typeName = keyed("component");
            const TypeInfo* wanted = nullptr;
            if (kind == FieldKind::Component) {
                // A type named in the file narrows the search; otherwise the field's own type is
                // used. If that one is not registered, `wanted` stays null and any component with
                // a type will do further down.
                wanted = typeName ? factory_.Find(*typeName) : factory_.Find(field.refType);
                if (typeName != nullptr && wanted == nullptr) {
                    ctx.Error(where(), "unknown component type \"" + *typeName + "\"");
                    return;
                }
                const TypeInfo* fieldType = factory_.Find(field.refType);
                // The named type must be the field's type or derive from it. Naming a base of the
                // field's type is refused, since the field could not hold every component that
                // fits it.
                if (wanted != nullptr && fieldType != nullptr && !wanted->IsA(*fieldType)) {
                    ctx.Error(where(), "a \"" + wanted->name + "\" cannot fill a reference to \"" +
                                           fieldType->name + "\"");
                    return;
                }
            }
            // Tested before the '/' below, so a plain "x" naming the instance itself is also put
            // off, not just "x/door". The wanted type goes along, so the later check needs nothing
            // more from this file.
            if (target->second->include) {
                // Into an instance: its objects are known once its template is read.
                ctx.instanceReferences.push_back(
                    InstanceReference{where(), *id, kind == FieldKind::Component, wanted});
                return;
            }
            // The object found is an ordinary one here, so there is nothing inside it for the part
            // after the '/' to name.
            if (id->find('/') != std::string::npos) {
                ctx.Error(where(),
                          "\"" + id->substr(0, id->find('/')) + "\" is not an instance of a template");
                return;
            }
            if (kind == FieldKind::Object) return;
            // One fitting component is enough. Which of several the reference ends up with is not
            // decided here.
            for (const ComponentDocument& c : target->second->components) {
                if (c.type != nullptr && (wanted == nullptr || c.type->IsA(*wanted))) return;
            }
            ctx.Error(where(), "object \"" + *id + "\" has no component \"" +
                                   (wanted ? wanted->name : std::string("of the referenced type")) + "\"");
            return;
        }
        case FieldKind::Template: {
            const std::string* path = keyed("template");
            if (path == nullptr || !IsSafeAssetPath(*path) || path->rfind("templates/", 0) != 0) {
                ctx.Error(where(), "expected {\"template\": \"templates/<name>.json\"} or null, got " +
                                       FieldCodec::Describe(v));
                return;
            }
            // Entering the path here is what makes SceneFileLoader read the template along with
            // this file.
            ctx.templates.insert(*path);
            // A field copied at creation places its template while the object is built, just as an
            // "include" entry does, so it counts when looking for endless chains. Other template
            // fields may name each other freely.
            if (field.copiedAtCreation) ctx.includes.insert(*path);
            return;
        }
        case FieldKind::Asset: {
            const std::string* path = keyed("asset");
            if (path == nullptr || !IsSafeAssetPath(*path)) {
                ctx.Error(where(), "expected {\"asset\": \"<path under assets/>\"} or null, got " +
                                       FieldCodec::Describe(v));
                return;
            }
            // Only the spelling is checked here. Whether the file exists is looked at after
            // parsing, by WarnMissingAssets for the scene's own list.
            ctx.assets.insert(*path);
            return;
        }
        default:
            return;
    }
}

}  // namespace Zarno
