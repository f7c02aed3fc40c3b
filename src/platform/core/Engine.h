#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AsyncSceneLoad.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SlotTable.h"
#include "platform/core/Time.h"

namespace Zarno {

struct EngineSettings {
    // Headless runs step every frame by frameTime seconds instead of the measured wall-clock time.
    bool fixedFrameTime = false;
    float frameTime = 1.0f / 60.0f;
    std::uint64_t seed = 0;
    // Scene loads read on their worker thread are finished before the next frame starts and are seen
    // as read only from then on (AsyncSceneLoad's frame-joined loads), so the frame a load lands on
    // depends only on the inputs, never on the machine's speed (headless runs and tests). Off in a
    // window, where a frame must not wait for a load.
    bool joinLoadsEachFrame = false;
};

// The engine context: time, objects and components, scenes, routines, random numbers and the plugged-in
// systems. One per run; everything in a run reaches it through its objects (component.engine()).
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineSettings& settings() const { return settings_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    ComponentFactory& factory() { return factory_; }
    RoutineScheduler& routines() { return routines_; }
    Random& random() { return random_; }
    const SlotTable& slots() const { return slots_; }

    // Services: the run's outside-facing objects (preference store, clocks, device, cloud clients),
    // one per type, shared with whoever made them.
    template <class S>
    S* AddService(std::shared_ptr<S> service);
    template <class S>
    S* GetService() const;

    // Systems, called in the order added. The engine owns them.
    template <class S>
    S* AddSystem(std::unique_ptr<S> system);
    // A system that is also shared under another name (a service it implements, say).
    template <class S>
    S* AddSystem(std::shared_ptr<S> system);
    template <class S>
    S* GetSystem() const;

    // One frame in the documented order, with the measured frame time (capped at 1/3 s) or, in
    // fixed-frame-time mode, the configured one. Never from inside a frame (asserted).
    void RunFrame();
    // One frame of the given unscaled duration.
    void RunFrame(float unscaledDelta);

    // Objects. New objects go into the active scene (under `parent` if given, in the parent's scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies an object tree: fields are copied through the component descriptions, references into
    // the copied tree point into the copy, the copy's creation steps run at once. Without a parent the
    // copy is a root at the original's world placement; with one, it keeps the original's local values.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // A template's copy may copy templates in its own creation steps, and so on. A template already
    // being copied further up that chain (one that includes itself) is refused, as is a chain deeper
    // than kMaxCopyDepth: logged with the chain, nullptr.
    GameObject* Instantiate(const TemplateRef& templ, GameObject* parent = nullptr);
    static constexpr std::size_t kMaxCopyDepth = 16;
    // The chain of templates being copied or placed (a file's template entries are placed as the file
    // is built): Enter refuses, logged with the chain ("cannot <verb> template ..."), a template already
    // on it or a chain kMaxCopyDepth long; every accepted Enter is paired with a Leave.
    bool EnterTemplate(const std::string& path, const char* verb);
    void LeaveTemplate();
    // Destroys at the end of the frame in which `delaySeconds` of game time have passed (0: this frame);
    // the destruction steps run first, then handles read as gone. Children go with their parent.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component, float delaySeconds = 0.0f);
    // At once, outside the frame's iteration (tests, tools, teardown); asserted, since a frame may be
    // iterating what it destroys.
    void DestroyImmediate(GameObject* object);
    // Moves the object's root tree into the persistent set, which survives scene switches.
    void MarkPersistent(GameObject* object);
    bool IsPersistent(const GameObject& object) const;

    // Objects and components created between Begin and End get their creation steps at End, in
    // creation order, after every object exists (so references between them resolve). Nests.
    void BeginConstruction();
    void EndConstruction();

    // Finding, over the active scene and then the persistent set. Active objects only, except FindPath.
    GameObject* FindByName(std::string_view name) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindFirst() const;
    template <class T>
    std::vector<T*> FindAll() const;
    // The first active T in the loaded scenes, remembered by this engine until it is destroyed: what
    // the game's Instance() accessors stand on. T may be an interface that components implement.
    // Never creates one.
    template <class T>
    T* FindCached();
    std::vector<Component*> FindAllOfType(const TypeInfo& type) const;
    // "root/child/grandchild" from a root object of the loaded scenes, inactive objects included.
    GameObject* FindPath(std::string_view path) const;

    // Scenes.
    Scene& activeScene() { return *active_; }
    const Scene& activeScene() const { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // The active scene and the persistent set.
    std::vector<const Scene*> LoadedScenes() const;
    // The template library's holder: prototypes live under it, inactive and never stepped.
    GameObject& templateHolder() { return *templateHolder_; }
    void SetSceneLoader(std::shared_ptr<SceneLoader> loader) { loader_ = std::move(loader); }
    SceneLoader* sceneLoader() const { return loader_.get(); }
    // Switches to the named scene at the end of this frame. A scene that fails to load leaves the
    // current one in place and logs why.
    void LoadScene(std::string name);
    // Reads the scene on a worker thread; it takes over at the end of the first frame in which it is
    // read and allowed to activate.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string name);
    // Replaces the active scene now with an empty one (tests and tools; not during a frame, asserted).
    Scene& ResetScene(std::string name);
    // Name of the last scene that failed to load, with the reason; empty when the last load worked.
    const std::string& lastLoadError() const { return lastLoadError_; }

    // Wall-clock work of the frames run so far (from the start of a frame's steps to its end; a wait
    // for a scene load being joined is not work), for finding frame spikes. Not deterministic: never
    // part of a test's answer.
    struct FrameWork {
        std::uint64_t frames = 0;
        double lastMs = 0.0;
        double maxMs = 0.0;
        std::uint64_t maxFrame = 0;  // Time::FrameCount() of the slowest frame
        std::uint64_t over2Ms = 0;   // frames that took more than 2 ms
    };
    const FrameWork& frameWork() const { return frameWork_; }
    void ResetFrameWork() { frameWork_ = FrameWork{}; }

    // Sends the return-from-background step to every active component that has one.
    void NotifyResume();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // How many components with contact or trigger steps were ever added: while it stays the same, no
    // object has gained a listener, so what a system learnt from GameObject::componentSteps holds.
    std::uint64_t eventListenersAdded() const { return eventListenersAdded_; }

    // Calls fn(component) for every created, enabled component of `object` whose type overrides `step`.
    // For systems that deliver events (contacts, triggers); safe if fn changes the object's components.
    template <class F>
    void ForEachWithStep(GameObject& object, StepMask step, F&& fn);

private:
    friend class GameObject;
    friend class Component;

    void AdoptNew(GameObject* object, GameObject* parent, std::unique_ptr<GameObject> owned);
    void ComponentAdded(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void UpdateActive(GameObject& object, bool parentActive);
    void CreateComponent(Component& component);
    void EnableIfLive(Component& component);
    void DisableIfLive(Component& component);
    void NoteFrameWork(double ms);
    void StartPending();
    template <void (Component::*StepFn)()>
    void RunStepList(std::vector<Component*>& list);
    void ProcessDestroys();
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseDead();
    void ProcessSceneSwitch();
    void SwitchTo(const std::string& name, std::unique_ptr<PreparedScene> prepared);
    void DestroySceneObjects(Scene& scene);
    GameObject* CopyTree(const GameObject& original, GameObject* parent,
                         std::unordered_map<const GameObject*, GameObject*>& objects,
                         std::unordered_map<const Component*, Component*>& components);
    void RemapReferences(Component& copy, const Component& original,
                         const std::unordered_map<const GameObject*, GameObject*>& objects,
                         const std::unordered_map<const Component*, Component*>& components);
    Scene* SceneFor(GameObject* parent);

    EngineSettings settings_;
    Time time_;
    SlotTable slots_;
    ComponentFactory factory_;
    RoutineScheduler routines_{time_};
    Random random_;
    std::vector<std::shared_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unordered_map<std::type_index, Handle<Component>> cached_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    GameObject* templateHolder_ = nullptr;
    std::shared_ptr<SceneLoader> loader_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
    std::string lastLoadError_;

    // Components by the per-frame steps their type overrides, in creation order. Destroyed entries
    // are removed after the destruction steps, never during a step's iteration.
    std::vector<Component*> physicsSteppers_;
    std::vector<Component*> frameSteppers_;
    std::vector<Component*> lateSteppers_;
    std::vector<Component*> motionSteppers_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> constructed_;
    std::vector<Component*> constructedComponents_;
    int constructionDepth_ = 0;
    bool inFrame_ = false;  // between the start and the end of RunFrame
    // Paths of the templates being copied, outermost first (copies nest through creation steps).
    std::vector<std::string> copyChain_;

    struct PendingDestroy {
        ObjectHandle object;
        Handle<Component> component;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool hasDead_ = false;
    std::uint64_t eventListenersAdded_ = 0;
    bool quitRequested_ = false;
    double lastFrameStart_ = -1.0;
    FrameWork frameWork_;
};

template <class S>
S* Engine::AddSystem(std::unique_ptr<S> system) {
    return AddSystem(std::shared_ptr<S>(std::move(system)));
}

template <class S>
S* Engine::AddSystem(std::shared_ptr<S> system) {
    S* raw = system.get();
    systemsByType_[typeid(S)] = raw;
    systems_.push_back(std::move(system));
    return raw;
}

template <class S>
S* Engine::AddService(std::shared_ptr<S> service) {
    S* raw = service.get();
    services_[typeid(S)] = std::move(service);
    return raw;
}

template <class S>
S* Engine::GetService() const {
    auto it = services_.find(typeid(S));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
}

template <class S>
S* Engine::GetSystem() const {
    auto it = systemsByType_.find(typeid(S));
    if (it != systemsByType_.end()) return static_cast<S*>(it->second);
    for (const auto& s : systems_) {
        if (auto* typed = dynamic_cast<S*>(s.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* Engine::FindFirst() const {
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (!o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindAll() const {
    std::vector<T*> out;
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (!o->activeInHierarchy()) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* Engine::FindCached() {
    // T may be a component type or an interface that components implement (found by dynamic_cast).
    const auto toComponent = [](T* t) -> Component* {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<Component*>(t);
        } else {
            return dynamic_cast<Component*>(t);
        }
    };
    const auto fromComponent = [](Component* c) -> T* {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    };
    Handle<Component>& cached = cached_[typeid(T)];
    if (Component* c = cached.Get(); c != nullptr && !c->destroying_) return fromComponent(c);
    T* found = FindFirst<T>();
    Component* component = found != nullptr ? toComponent(found) : nullptr;
    cached = component != nullptr ? Handle<Component>(component) : Handle<Component>();
    return found;
}

template <class F>
void Engine::ForEachWithStep(GameObject& object, StepMask step, F&& fn) {
    // Index loop: a handler may add components to the object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if ((c->type().steps & step) != 0 && c->created() && c->enabled() && !c->destroying_) fn(*c);
    }
}

template <class T>
T* GameObject::AddComponent() {
    const TypeInfo& type = engine_.factory().TypeOf<T>();
    return static_cast<T*>(AddComponent(std::make_unique<T>(), type));
}

}  // namespace Zarno
