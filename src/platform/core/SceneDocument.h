#pragma once

#include <memory>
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

struct ObjectDocument {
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
};

}  // namespace Zarno
