#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Zarno {

class Engine;
class GameObject;

// A loaded scene, or the persistent set: the owner of its objects. Objects are kept in creation order
// (file order for a loaded scene), which is the order of every search.
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    // Root objects in order.
    std::vector<GameObject*> Roots() const;
    // Every object, in creation order (a parent before its children).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Engine;
    friend class GameObject;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    // Moves out every object marked as destroying, keeping the order of the rest.
    void ExtractDestroyed(std::vector<std::unique_ptr<GameObject>>& out);
    void MoveRootOrder(GameObject* object, int index);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace Zarno
