#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/References.h"
#include "platform/core/SceneDocument.h"

namespace Zarno {

class Engine;

// The templates of assets/templates/: each file read once and kept as a prototype object tree under the
// engine's template holder (inactive, never stepped), from which copies are made.
class TemplateLibrary {
public:
    // Parsed documents may be added from a worker thread.
    void AddDocument(const std::string& path, std::shared_ptr<const SceneDocument> document);
    std::shared_ptr<const SceneDocument> Document(const std::string& path) const;
    // The prototype of a template, built on first use (main thread only). An empty reference when the
    // template's document is not known.
    TemplateRef Get(Engine& engine, const std::string& path);
    void Clear();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const SceneDocument>> documents_;
    std::map<std::string, ObjectHandle> prototypes_;
};

}  // namespace Zarno
