#include "platform/core/TemplateLibrary.h"

#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

void TemplateLibrary::AddDocument(const std::string& path, std::shared_ptr<const SceneDocument> document) {
    std::lock_guard lock(mutex_);
    documents_.emplace(path, std::move(document));
}

std::shared_ptr<const SceneDocument> TemplateLibrary::Document(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = documents_.find(path);
    return it == documents_.end() ? nullptr : it->second;
}

TemplateRef TemplateLibrary::Get(Engine& engine, const std::string& path) {
    auto built = prototypes_.find(path);
    if (built != prototypes_.end() && built->second) return TemplateRef{path, built->second};
    std::shared_ptr<const SceneDocument> document = Document(path);
    if (!document || document->objects.empty()) return TemplateRef{path, {}};
    if (document->group) {
        Log::Error(document->file, ": a group of objects can be placed in files, not copied");
        return TemplateRef{path, {}};
    }
    // The prototype is registered as soon as its objects exist, before its fields are filled, so
    // templates that refer to each other (or to themselves) resolve instead of recursing.
    engine.BeginConstruction();
    DocumentBuilder builder(engine, *this);
    std::vector<GameObject*> roots =
        builder.Build(*document, &engine.templateHolder(), [&](const std::vector<GameObject*>& made) {
            if (!made.empty()) prototypes_[path] = made.front()->handle();
        });
    engine.EndConstruction();
    if (roots.empty()) return TemplateRef{path, {}};  // a root placed from a template that is not loaded
    return TemplateRef{path, roots.front()->handle()};
}

void TemplateLibrary::Clear() {
    std::lock_guard lock(mutex_);
    documents_.clear();
    prototypes_.clear();
}

}  // namespace Zarno
