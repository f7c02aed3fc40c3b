/*
 * Keeps a scene's objects in two lists: objects_ owns them in creation order, roots_ points to the
 * parentless ones in an order of its own. Whatever takes an object out must update both and clear
 * its scene_.
 */
#include "platform/core/Scene.h"
#include "platform/core/Assert.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Zarno {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const {
    return roots_;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    // The parent must be set before this call; the raw pointer is taken before the move below
    // empties `object`.
    if (object->parent() == nullptr) roots_.push_back(object.get());
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    ZARNO_ASSERT(it != objects_.end(), "object not in this scene");
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    owned->scene_ = nullptr;
    return owned;
}

void Scene::ExtractDestroyed(std::vector<std::unique_ptr<GameObject>>& out) {
    auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                      [](const auto& o) { return !o->IsDestroying(); });
    for (auto it = keep; it != objects_.end(); ++it) {
        (*it)->scene_ = nullptr;
        out.push_back(std::move(*it));
    }
    objects_.erase(keep, objects_.end());
    // Still reads the destroyed objects, which is valid because `out` now owns them.
    roots_.erase(
        std::remove_if(roots_.begin(), roots_.end(), [](GameObject* o) { return o->IsDestroying(); }),
        roots_.end());
}

void Scene::MoveRootOrder(GameObject* object, int index) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C.
    const int clamped = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + clamped, object);
}

}  // namespace Zarno
