#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace Zarno {

// A scene or template file, read and checked, ready to be built into objects. Field values stay JSON
// until the objects they refer to exist.
struct FieldDocument {
    const FieldInfo* field = nullptr;
    nlohmann::json value;
};

struct ComponentDocument {
    std::string where;  // "objects[3].components[1]", for messages
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldDocument> fields;
};

struct IncludeDocument;

struct ObjectDocument {
    // Set when this entry places a template's objects here instead of describing an object; then
    // only `id` (the instance's name in its file) is used besides it.
    std::shared_ptr<IncludeDocument> include;
    std::string id;
    std::string name = "Object";
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // Euler degrees
    Vec3 scale{1.0f};
    std::vector<ComponentDocument> components;
    std::vector<ObjectDocument> children;
};

// Per-instance changes to one object of an included template. Absent values keep the template's.
struct ComponentOverride {
    std::string where;  // "objects[7].overrides.Canvas/title.components.Text", for messages
    const TypeInfo* type = nullptr;
    std::size_t index = 0;  // of the component on its object, once the template is known
    std::optional<bool> enabled;
    std::vector<FieldDocument> fields;  // values resolve in the including file
};

struct ObjectOverride {
    std::string path;     // names as written in the template, from one of its roots: "Canvas/safe/hud"
    std::string where;    // "objects[7].overrides.Canvas/safe/hud"
    bool remove = false;  // leave the object (and what is under it) out of this instance
    std::optional<std::string> name, tag;
    std::optional<bool> active;
    std::optional<Vec3> position, rotation, scale;
    std::vector<ComponentOverride> components;
};

struct SceneDocument;

// {"template": "templates/x.json", "id": ..., "overrides": {...}}: a template's objects in place.
struct IncludeDocument {
    std::string path;   // "templates/x.json"
    std::string where;  // "objects[7]"
    std::string id;     // the instance's id in its file, if it has one
    std::vector<ObjectOverride> overrides;
    // Filled once the template is read: its document, and for each of its objects that an override
    // names, that override.
    std::shared_ptr<const SceneDocument> document;
    std::map<const ObjectDocument*, const ObjectOverride*> targets;
};

// A reference from a file into one of its instances: {"ref": "hud/hint"} names the object with id
// "hint" inside the instance with id "hud". Checked once the template is read.
struct InstanceReference {
    std::string where;
    std::string id;
    bool component = false;          // a component reference: the object needs a component...
    const TypeInfo* type = nullptr;  // ...of this type (any, when null)
};

struct SceneDocument {
    std::string file;  // as given in messages: "assets/scenes/x.json"
    std::vector<ObjectDocument> objects;
    // Template files this document refers to, relative to the asset root.
    std::vector<std::string> templates;
    // Those of them that are copied as soon as an object of this document is created (fields marked
    // copiedAtCreation): a chain of these that comes back to its start would copy forever.
    std::vector<std::string> includes;
    // Asset files this document refers to, relative to the asset root.
    std::vector<std::string> assets;
    // Every template placed in this document (at any depth of its own objects), and the references
    // into their instances.
    std::vector<IncludeDocument*> instances;
    std::vector<InstanceReference> instanceReferences;
    // Several roots: such a template can only be placed in files, not copied at run time.
    bool group = false;
};

}  // namespace Zarno
