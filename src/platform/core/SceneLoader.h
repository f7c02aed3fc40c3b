#pragma once

#include <memory>
#include <string>

namespace Zarno {

class Scene;

// A scene's content, read and checked but not yet built into objects. Preparing may run on a worker
// thread; building runs on the main thread and cannot fail.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    // Creates the scene's objects in file order (creation steps are run by the engine afterwards).
    virtual void Build(Scene& into) = 0;
};

// Where scenes come from (files, or code in tests).
class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    // Reads the named scene; nullptr with `error` set when it cannot be loaded. Must be safe to call
    // from a worker thread.
    virtual std::unique_ptr<PreparedScene> Prepare(const std::string& name, std::string& error) = 0;
    // Whether a scene of that name is there to load, without reading it (screens ask before offering a
    // way to it). False only when the loader knows it is not; a loader that cannot tell says true and
    // leaves the answer to the load.
    virtual bool HasScene(const std::string& name) const {
        (void)name;
        return true;
    }
};

}  // namespace Zarno
