/*
 * Owns the scenes and drives what is in them: a frame runs fixed steps, frame steps, routines,
 * animation, late steps, rendering and audio, and then carries out destroys and scene switches.
 * Components enter the step lists when first activated and leave them in ReleaseDead, so the raw
 * pointers in those lists stay valid through the frame's loops. UpdateActive passes activity from
 * parent to child and delivers creation, enable and disable steps. Construction batches hold those
 * steps back until a group of objects is complete; scene building and copying rely on this.
 */
#include "platform/core/Engine.h"
#include "platform/core/Assert.h"

#include <algorithm>
#include <chrono>

#include "platform/core/FieldValues.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

// Frames may pile up destroy requests made by destruction steps; this bounds the passes per frame.
constexpr int kMaxDestroyPasses = 16;

}  // namespace

Engine::Engine(EngineSettings settings) : settings_(settings), random_(settings.seed) {
    time_.realStart_ = 0.0;
    time_.realStart_ = time_.RealTime();
    active_ = std::make_unique<Scene>(*this, "Untitled");
    persistent_ = std::make_unique<Scene>(*this, "Persistent");
    templates_ = std::make_unique<Scene>(*this, "Templates");
    // The holder is adopted directly, because CreateObject would put a parentless object into the
    // active scene. It is inactive, and UpdateActive refuses the templates scene as well, so
    // templates under it run no steps.
    auto holder = std::make_unique<GameObject>(*this, "Templates");
    holder->activeSelf_ = false;
    templateHolder_ = holder.get();
    templates_->Adopt(std::move(holder));
}

Engine::~Engine() {
    // Destroyed here rather than by the member destructors, so that OnDisable and OnDestroy steps
    // run while the engine's members still exist. The persistent objects outlive those of the
    // active scene.
    DestroySceneObjects(*active_);
    DestroySceneObjects(*persistent_);
    DestroySceneObjects(*templates_);
    for (auto& load : asyncLoads_) load->TakeResult();
}

// ----- frames -----

void Engine::RunFrame() {
    const double now = time_.RealTime();
    float delta = settings_.frameTime;
    if (!settings_.fixedFrameTime && lastFrameStart_ >= 0.0)
        delta = static_cast<float>(now - lastFrameStart_);
    lastFrameStart_ = now;
    RunFrame(delta);
}

void Engine::RunFrame(float unscaledDelta) {
    ZARNO_ASSERT(!inFrame_, "a frame run from inside a frame (a step or handler ran the frame loop)");
    inFrame_ = true;
    if (settings_.joinLoadsEachFrame) {
        for (const auto& load : asyncLoads_) load->WaitPrepared();
    }
    const auto workStart = std::chrono::steady_clock::now();
    // The cap bounds how many fixed steps one long frame can ask for at a given time scale; a
    // negative delta counts as zero.
    const float unscaled = std::clamp(unscaledDelta, 0.0f, Time::kMaxFrame);
    ++time_.frameCount_;
    for (auto& s : systems_) s->FrameBegin(*this);

    time_.unscaledDelta_ = unscaled;
    time_.delta_ = unscaled * time_.timeScale_;
    time_.gameTime_ += static_cast<double>(time_.delta_);
    time_.unscaledTime_ += static_cast<double>(unscaled);

    // Fixed steps up to the game time; a small tolerance keeps float noise from delaying a step.
    while (static_cast<double>(time_.physicsSteps_ + 1) * Time::kFixedStep <= time_.gameTime_ + 1e-7) {
        // Steps are counted against total game time, so a remainder carries over. If the fixed
        // step were 0.02 s with none done yet, a game time of 0.05 would run the steps due at 0.02
        // and 0.04 and leave the one at 0.06. Pending starts come first, so a component made in
        // one step can start before the next.
        StartPending();
        time_.inPhysicsStep_ = true;
        RunStepList<&Component::OnPhysicsStep>(physicsSteppers_);
        for (auto& s : systems_) s->PhysicsStep(*this, Time::kFixedStep);
        time_.inPhysicsStep_ = false;
        ++time_.physicsSteps_;
    }

    // Needed again here: a short frame may run no fixed step, and the last one may have added
    // components.
    StartPending();
    RunStepList<&Component::OnFrame>(frameSteppers_);
    routines_.ResumeDue();
    for (auto& s : systems_) s->FrameUpdate(*this, time_.delta_);
    for (auto& s : systems_) s->Animate(*this, time_.delta_);
    RunStepList<&Component::OnAnimationMotion>(motionSteppers_);
    RunStepList<&Component::OnLateFrame>(lateSteppers_);
    for (auto& s : systems_) s->Render(*this);
    for (auto& s : systems_) s->AudioUpdate(*this);

    // Both wait until the frame's loops are over, because they free components that the step lists
    // point at.
    ProcessDestroys();
    ProcessSceneSwitch();
    for (auto& s : systems_) s->FrameEnd(*this);
    inFrame_ = false;
    NoteFrameWork(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - workStart).count());
}

void Engine::NoteFrameWork(double ms) {
    FrameWork& w = frameWork_;
    ++w.frames;
    w.lastMs = ms;
    if (ms > w.maxMs) {
        w.maxMs = ms;
        w.maxFrame = time_.FrameCount();
    }
    if (ms > 2.0) ++w.over2Ms;
}

template <void (Component::*StepFn)()>
void Engine::RunStepList(std::vector<Component*>& list) {
    // Components added during the loop wait for the next frame; destroyed ones stay in the list (and
    // are skipped) until the end of the frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->started_ && c->enabled_ && c->object_->activeInHierarchy_) (c->*StepFn)();
    }
}

// Handled entries are set to null and erased after the loop, so indexes hold while OnStart appends
// to the list. A disabled or inactive component stays queued until a later pass finds it ready.
void Engine::StartPending() {
    bool any = false;
    // Index loop: a start step may create components that also need starting.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c == nullptr) continue;
        if (c->destroying_) {
            pendingStart_[i] = nullptr;
            any = true;
        } else if (c->enabled_ && c->object_->activeInHierarchy_) {
            c->started_ = true;
            pendingStart_[i] = nullptr;
            any = true;
            c->OnStart();
        }
    }
    if (any) std::erase(pendingStart_, nullptr);
}

// ----- objects and components -----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    AdoptNew(object, parent, std::move(owned));
    return object;
}

Scene* Engine::SceneFor(GameObject* parent) {
    if (parent != nullptr && parent->scene_ != nullptr) return parent->scene_;
    return active_.get();
}

void Engine::AdoptNew(GameObject* object, GameObject* parent, std::unique_ptr<GameObject> owned) {
    Scene* scene = SceneFor(parent);
    object->parent_ = parent;
    if (parent != nullptr) parent->children_.push_back(object);
    scene->Adopt(std::move(owned));
    // In a batch the object only queues up; pendingConstruction_ makes UpdateActive pass it over
    // until EndConstruction. The queue keeps creation order, which puts parents ahead of the
    // children created under them.
    if (constructionDepth_ > 0) {
        object->pendingConstruction_ = true;
        constructed_.push_back(object);
    } else {
        UpdateActive(*object, parent == nullptr || parent->activeInHierarchy_);
    }
}

// Decides when a new component gets its first steps. On an object under construction, UpdateActive
// reaches it later; on an existing object during a batch, it is queued by itself; on an inactive
// object it waits for activation; otherwise it is created and enabled at once.
void Engine::ComponentAdded(Component& component) {
    GameObject& object = *component.object_;
    if (object.pendingConstruction_) return;
    if (constructionDepth_ > 0) {
        constructedComponents_.push_back(&component);
        return;
    }
    if (!object.activeInHierarchy_) return;
    CreateComponent(component);
    EnableIfLive(component);
}

// Puts the component only into the lists of steps its type overrides. A type with just OnFrame
// goes into frameSteppers_ and, having no OnStart to wait for, counts as started at once, because
// RunStepList skips whatever has not started. created_ is set first so that activity changes made
// by OnCreate do not create it again.
void Engine::CreateComponent(Component& c) {
    c.created_ = true;
    const StepMask steps = c.type_->steps;
    if (steps & kStepPhysics) physicsSteppers_.push_back(&c);
    if (steps & kStepFrame) frameSteppers_.push_back(&c);
    if (steps & kStepLateFrame) lateSteppers_.push_back(&c);
    if (steps & kStepAnimationMotion) motionSteppers_.push_back(&c);
    if (steps & kStepStart) {
        pendingStart_.push_back(&c);
    } else {
        c.started_ = true;
    }
    if (steps & kStepCreate) c.OnCreate();
}

// live_ records that an OnDisable is owed, so repeated calls do nothing. It is set before the
// call: if OnEnable disables its own component, DisableIfLive sees the flag and delivers the
// matching step.
void Engine::EnableIfLive(Component& c) {
    if (c.live_ || !c.enabled_ || !c.created_ || c.destroying_ || !c.object_->activeInHierarchy_) return;
    c.live_ = true;
    if (c.type_->steps & kStepEnable) c.OnEnable();
}

void Engine::DisableIfLive(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (c.type_->steps & kStepDisable) c.OnDisable();
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    if (enabled) {
        EnableIfLive(c);
    } else {
        DisableIfLive(c);
    }
}

void Engine::UpdateActive(GameObject& object, bool parentActive) {
    if (object.pendingConstruction_) return;
    const bool now = parentActive && object.activeSelf_ && object.scene_ != nullptr && !object.destroying_ &&
                     object.scene_ != templates_.get();
    // With no change the whole subtree is left alone and no step is repeated. Setting activeSelf_
    // under an inactive parent, for instance, gives false on both sides.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    // Index loops throughout: steps may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (now) {
            if (!c.created_) CreateComponent(c);
            EnableIfLive(c);
        } else {
            DisableIfLive(c);
            if (c.routineCount_ > 0) routines_.StopAll(c);
        }
    }
    // Walks a copy because steps may reparent children; one that has moved away is skipped. The
    // flag is read afresh for each child in case a step has switched this object meanwhile.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) {
        if (child->parent_ == &object) UpdateActive(*child, object.activeInHierarchy_);
    }
}

void Engine::BeginConstruction() {
    ++constructionDepth_;
}

void Engine::EndConstruction() {
    ZARNO_ASSERT(constructionDepth_ > 0, "EndConstruction without a BeginConstruction");
    if (--constructionDepth_ > 0) return;
    // Moved out before any step runs, so a batch opened by a creation step fills fresh lists while
    // these are being walked.
    std::vector<GameObject*> built = std::move(constructed_);
    constructed_.clear();
    std::vector<Component*> added = std::move(constructedComponents_);
    constructedComponents_.clear();
    // All marks are cleared before the first activation, because UpdateActive descends from a
    // parent and would skip a child still marked. When such a child's own turn comes, its state
    // already matches and nothing happens twice.
    for (GameObject* o : built) o->pendingConstruction_ = false;
    // Components added to objects that already existed.
    for (Component* c : added) {
        if (!c->destroying_ && c->object_->activeInHierarchy_ && !c->created_) {
            CreateComponent(*c);
            EnableIfLive(*c);
        }
    }
    // Parents come before their children, so each tree is activated from its top, in file order.
    for (GameObject* o : built) {
        if (o->parent_ == nullptr || o->parent_->activeInHierarchy_ || !o->parent_->activeSelf_) {
            UpdateActive(*o, o->parent_ == nullptr || o->parent_->activeInHierarchy_);
        }
    }
}

GameObject* Engine::Instantiate(const TemplateRef& templ, GameObject* parent) {
    const GameObject* root = templ.root.Get();
    if (root == nullptr) {
        Log::Error("cannot copy template '", templ.path, "': it is not loaded");
        return nullptr;
    }
    if (!EnterTemplate(templ.path, "copy")) return nullptr;
    // Left however the copy ends: a routine's exception may pass through here.
    struct Link {
        Engine& engine;
        ~Link() { engine.LeaveTemplate(); }
    } link{*this};
    return Instantiate(*root, parent);
}

// Pushes the path and returns true, or logs and returns false without pushing, so LeaveTemplate
// belongs only after a successful call. With a and b on the chain, entering a again logs a, b, a.
// An empty path is exempt from the cycle test but still counts towards the depth.
bool Engine::EnterTemplate(const std::string& path, const char* verb) {
    const auto again = std::find(copyChain_.begin(), copyChain_.end(), path);
    const bool cycle = !path.empty() && again != copyChain_.end();
    if (cycle || copyChain_.size() >= kMaxCopyDepth) {
        std::string chain;
        for (auto it = cycle ? again : copyChain_.begin(); it != copyChain_.end(); ++it) chain += *it + " → ";
        Log::Error("cannot ", verb, " template '", path,
                   "': ", cycle ? "it includes itself: " : "copies nest too deep: ", chain, path);
        return false;
    }
    copyChain_.push_back(path);
    return true;
}

void Engine::LeaveTemplate() {
    ZARNO_ASSERT(!copyChain_.empty(), "LeaveTemplate without an EnterTemplate");
    copyChain_.pop_back();
}

// Copies the whole tree first and then redirects references, since a field may point at an object
// copied later. The batch keeps creation steps from seeing fields that still refer to the
// original.
GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    BeginConstruction();
    GameObject* copy = CopyTree(original, parent, objects, components);
    for (const auto& [from, to] : components) RemapReferences(*to, *from, objects, components);
    // Without a parent the copy takes the original's world transform as its local one, so it
    // appears in the same place even when the original sits under a moved parent.
    if (parent == nullptr) {
        copy->localPosition_ = original.position();
        copy->localRotation_ = original.rotation();
        copy->localScale_ = original.lossyScale();
    }
    EndConstruction();
    return copy;
}

GameObject* Engine::CopyTree(const GameObject& original, GameObject* parent,
                             std::unordered_map<const GameObject*, GameObject*>& objects,
                             std::unordered_map<const Component*, Component*>& components) {
    GameObject* copy = CreateObject(original.name_, parent);
    objects[&original] = copy;
    copy->tag_ = original.tag_;
    copy->fileId_ = original.fileId_;
    copy->activeSelf_ = original.activeSelf_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    for (const auto& source : original.components_) {
        if (source->destroying_) continue;
        std::string error;
        std::unique_ptr<Component> made = factory_.Create(*source->type_, &error);
        if (!made) {
            Log::Error("copy of '", original.name_, "': ", error);
            continue;
        }
        Component& src = *source;
        // Copies the registered fields only; other members keep their constructor values.
        // References still point into the original tree until RemapReferences.
        for (const FieldInfo* f : src.type_->AllFields()) FieldValues::Copy(*f, made.get(), &src);
        made->enabled_ = src.enabled_;
        components[&src] = copy->AddComponent(std::move(made), *src.type_);
    }
    for (const GameObject* child : original.children_) {
        if (!child->destroying_) CopyTree(*child, copy, objects, components);
    }
    return copy;
}

void Engine::RemapReferences(Component& copy, const Component& original,
                             const std::unordered_map<const GameObject*, GameObject*>& objects,
                             const std::unordered_map<const Component*, Component*>& components) {
    (void)original;
    // A target missing from the maps is null or lies outside the copied tree, and the reference
    // keeps it. A copy thus points to its own child but shares an outside object with the
    // original.
    auto remap = [&](FieldKind kind, void* value) {
        if (kind == FieldKind::Object) {
            auto* h = static_cast<ObjectHandle*>(value);
            auto it = objects.find(h->Get());
            if (it != objects.end()) *h = ObjectHandle(it->second);
        } else {
            auto* r = static_cast<ComponentRefBase*>(value);
            auto it = components.find(r->handle.Get());
            if (it != components.end()) r->handle = Handle<Component>(it->second);
        }
    };
    for (const FieldInfo* f : copy.type_->AllFields()) FieldValues::VisitReferences(*f, &copy, remap);
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (object == nullptr) return;
    // Due times are in game time, so a delay stands still while the time scale is zero. The handle
    // lets the request lapse if the object is gone by then.
    pendingDestroys_.push_back({ObjectHandle(object), {}, time_.gameTime_ + std::max(0.0f, delaySeconds)});
}

void Engine::Destroy(Component* component, float delaySeconds) {
    if (component == nullptr) return;
    pendingDestroys_.push_back(
        {{}, Handle<Component>(component), time_.gameTime_ + std::max(0.0f, delaySeconds)});
}

void Engine::DestroyImmediate(GameObject* object) {
    ZARNO_ASSERT(!inFrame_, "DestroyImmediate inside a frame (use Destroy: the frame may be iterating)");
    if (object == nullptr || object->destroying_) return;
    DestroyTree(*object);
    ReleaseDead();
}

void Engine::ProcessDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses && !pendingDestroys_.empty(); ++pass) {
        // Due requests move to a local list because destruction steps may add more to
        // pendingDestroys_. New ones without delay go in the next pass; what is left after the
        // last pass waits for the next frame. At game time 3.0, a request due at 3.0 goes and one
        // due at 3.5 stays.
        std::vector<PendingDestroy> due;
        auto notDue = std::stable_partition(pendingDestroys_.begin(), pendingDestroys_.end(),
                                            [&](const PendingDestroy& d) { return d.due > time_.gameTime_; });
        due.assign(notDue, pendingDestroys_.end());
        pendingDestroys_.erase(notDue, pendingDestroys_.end());
        if (due.empty()) break;
        for (const PendingDestroy& d : due) {
            if (GameObject* o = d.object.Get()) {
                if (!o->destroying_) DestroyTree(*o);
            } else if (Component* c = d.component.Get()) {
                if (!c->destroying_) DestroyComponentNow(*c);
            }
        }
    }
    ReleaseDead();
}

void Engine::DestroyTree(GameObject& root) {
    std::vector<GameObject*> subtree;
    root.CollectSubtree(subtree);
    // Marking the whole subtree before any step runs keeps those steps from reactivating or
    // destroying part of it again.
    for (GameObject* o : subtree) o->destroying_ = true;
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroying_) continue;
            DisableIfLive(c);
            if (c.routineCount_ > 0) routines_.StopAll(c);
            c.destroying_ = true;
            if (c.created_ && (c.type_->steps & kStepDestroy)) c.OnDestroy();
        }
        o->activeInHierarchy_ = false;
    }
    if (root.parent_ != nullptr && !root.parent_->destroying_) {
        std::erase(root.parent_->children_, &root);
        root.parent_ = nullptr;
    }
    hasDead_ = true;
}

void Engine::DestroyComponentNow(Component& c) {
    DisableIfLive(c);
    if (c.routineCount_ > 0) routines_.StopAll(c);
    c.destroying_ = true;
    if (c.created_ && (c.type_->steps & kStepDestroy)) c.OnDestroy();
    // Looked up only after the steps, which may have changed the list. Ownership goes to
    // deadComponents_, since the step lists still hold the raw pointer until ReleaseDead.
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
    hasDead_ = true;
}

void Engine::ReleaseDead() {
    if (!hasDead_) return;
    hasDead_ = false;
    // The test reads each component, so the lists are cleaned while the memory still exists; the
    // collected objects and components are freed at the end.
    auto dead = [](Component* c) { return c == nullptr || c->destroying_; };
    std::erase_if(physicsSteppers_, dead);
    std::erase_if(frameSteppers_, dead);
    std::erase_if(lateSteppers_, dead);
    std::erase_if(motionSteppers_, dead);
    std::erase_if(pendingStart_, dead);
    active_->ExtractDestroyed(deadObjects_);
    persistent_->ExtractDestroyed(deadObjects_);
    templates_->ExtractDestroyed(deadObjects_);
    for (auto& c : deadComponents_) slots_.Release(c->slot_);
    deadComponents_.clear();
    deadObjects_.clear();
}

void Engine::MarkPersistent(GameObject* object) {
    if (object == nullptr) return;
    GameObject* root = object->root();
    if (root != object)
        Log::Warning("'", object->name_, "' is not a root: its whole tree '", root->name_, "' persists");
    Scene* from = root->scene_;
    if (from == nullptr || from == persistent_.get()) return;
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    std::erase(from->roots_, root);
    // The scene owns each object of the subtree separately, so ownership moves one by one, while
    // only the root is listed in roots_. No lifecycle steps run and activity stays as it was.
    for (GameObject* o : subtree) {
        std::unique_ptr<GameObject> owned = from->Release(o);
        o->scene_ = persistent_.get();
        persistent_->objects_.push_back(std::move(owned));
    }
    persistent_->roots_.push_back(root);
}

bool Engine::IsPersistent(const GameObject& object) const {
    return object.scene_ == persistent_.get();
}

// ----- finding -----

std::vector<const Scene*> Engine::LoadedScenes() const {
    // The active scene comes first, so searches with a single result prefer it. The templates
    // scene is left out, which hides templates from the searches below.
    return {active_.get(), persistent_.get()};
}

GameObject* Engine::FindByName(std::string_view name) const {
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (o->activeInHierarchy_ && o->name_ == name) return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
        }
    }
    return out;
}

std::vector<Component*> Engine::FindAllOfType(const TypeInfo& type) const {
    std::vector<Component*> out;
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (!o->activeInHierarchy_) continue;
            for (const auto& c : o->components_) {
                if (!c->destroying_ && c->type_->IsA(type)) out.push_back(c.get());
            }
        }
    }
    return out;
}

GameObject* Engine::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Ship/Engine/Light" gives first "Ship" and rest "Engine/Light". If one root of that name
    // lacks the rest, the next is tried. Unlike in FindByName, an inactive root matches too.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first.empty()) return nullptr;
    for (const Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->roots_) {
            if (root->name_ != first || root->destroying_) continue;
            if (rest.empty()) return root;
            if (GameObject* found = root->FindChild(rest)) return found;
        }
    }
    return nullptr;
}

// ----- scenes -----

void Engine::LoadScene(std::string name) {
    // Only noted here and carried out at the end of a frame; a second call before then replaces
    // the first.
    pendingScene_ = std::move(name);
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(std::string name) {
    auto load = std::make_shared<AsyncSceneLoad>(std::move(name), loader_, settings_.joinLoadsEachFrame);
    asyncLoads_.push_back(load);
    return load;
}

Scene& Engine::ResetScene(std::string name) {
    ZARNO_ASSERT(!inFrame_, "ResetScene inside a frame (use LoadScene)");
    DestroySceneObjects(*active_);
    active_ = std::make_unique<Scene>(*this, std::move(name));
    return *active_;
}

void Engine::ProcessSceneSwitch() {
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end(); ++it) {
        // This copy of the pointer keeps the load alive after its entry is erased. The erase
        // invalidates the iterator, so the loop must end there, and at most one asynchronous load
        // is settled per frame.
        std::shared_ptr<AsyncSceneLoad> load = *it;
        if (!load->IsPrepared() || !load->allowActivation()) continue;
        asyncLoads_.erase(it);
        std::unique_ptr<PreparedScene> prepared = load->TakeResult();
        if (!prepared) {
            lastLoadError_ = load->name() + ": " + load->error();
            Log::Error("scene '", load->name(), "' failed to load: ", load->error(), "; staying in '",
                       active_->name(), "'");
            load->MarkDone(true);
        } else {
            SwitchTo(load->name(), std::move(prepared));
            load->MarkDone(false);
        }
        break;
    }
    if (pendingScene_.empty()) return;
    const std::string name = std::move(pendingScene_);
    // Cleared before the switch, so a scene requested by one of the new scene's creation steps is
    // kept for the next frame.
    pendingScene_.clear();
    std::string error = "no scene loader";
    // Preparing comes before anything is destroyed, so a failed load leaves the current scene
    // running.
    std::unique_ptr<PreparedScene> prepared = loader_ ? loader_->Prepare(name, error) : nullptr;
    if (!prepared) {
        lastLoadError_ = name + ": " + error;
        Log::Error("scene '", name, "' failed to load: ", error, "; staying in '", active_->name(), "'");
        return;
    }
    SwitchTo(name, std::move(prepared));
}

void Engine::SwitchTo(const std::string& name, std::unique_ptr<PreparedScene> prepared) {
    DestroySceneObjects(*active_);
    active_ = std::make_unique<Scene>(*this, name);
    // The batch lets the systems see the built scene before its first creation step runs.
    BeginConstruction();
    prepared->Build(*active_);
    for (auto& s : systems_) s->SceneBuilt(*this, *active_);
    EndConstruction();
    lastLoadError_.clear();
}

void Engine::DestroySceneObjects(Scene& scene) {
    const std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) {
        if (!root->destroying_) DestroyTree(*root);
    }
    ReleaseDead();
}

void Engine::NotifyResume() {
    for (const Scene* scene : LoadedScenes()) {
        // Collected first, since OnResume may create objects and so change the list being walked.
        std::vector<GameObject*> objects;
        for (const auto& o : scene->objects()) {
            if (o->activeInHierarchy_) objects.push_back(o.get());
        }
        for (GameObject* o : objects) ForEachWithStep(*o, kStepResume, [](Component& c) { c.OnResume(); });
    }
}

}  // namespace Zarno
