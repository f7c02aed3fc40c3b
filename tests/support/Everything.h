#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace Zarno::Test {

// A catalogue entry, as game catalogues list them.
struct Entry {
    std::string id;
    int price = 0;
    TemplateRef model;
    ObjectHandle anchor;
    template <class B>
    static void Describe(B& b) {
        b.Field("id", &Entry::id)
            .Field("price", &Entry::price)
            .Field("model", &Entry::model)
            .Field("anchor", &Entry::anchor);
    }
};

// A test component with a field of every kind and a few handlers; it notes its creation and
// destruction in a journal so that tests can check the order.
class Everything : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    int ticks = 0;  // runtime state: readable by the console, refused in files
    std::string label;
    Vec2 size{0.0f};
    Vec3 offset{0.0f};
    Color tint;
    ObjectHandle target;
    ComponentRef<Everything> peer;
    TemplateRef spawn;
    AssetRef sound;
    std::vector<int> numbers;
    std::vector<ObjectHandle> targets;
    Entry main;
    std::vector<Entry> entries;

    int bumps = 0;
    std::string lastText;
    ObjectHandle lastObject;

    static std::vector<std::string>& Journal();

    void OnCreate() override { Journal().push_back("create " + object().name()); }
    void OnDestroy() override { Journal().push_back("destroy " + object().name()); }
    void Bump(int by) { bumps += by; }
    void Reset() { bumps = 0; }
    void Say(const std::string& text) { lastText = text; }
    void Point(GameObject* o) { lastObject = ObjectHandle(o); }
    void Scale(float f) { speed *= f; }
    // Spawns a copy of `spawn` as a child.
    void Spawn() { engine().Instantiate(spawn, &object()); }

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno::Test
