#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneDocument.h"

namespace Zarno {

class TemplateLibrary;

// Ties a document's placed templates to their documents once those are read: finds the object each
// override names, the component each component override names, and the target of each reference
// into an instance. A problem is reported with the including file, the JSON path and the template
// file. An instance whose template is not in the library (unreadable, or one that would place
// itself) stays unbound, and is built as nothing.
class IncludeResolver {
public:
    explicit IncludeResolver(const TemplateLibrary& templates) : templates_(templates) {}

    // False when `document` has a problem; every problem goes to `errors`.
    bool Resolve(SceneDocument& document, std::vector<std::string>& errors) const;

private:
    // The object at `path` (names as written, from a root) among a template's own objects; empty
    // `problem` when found.
    static const ObjectDocument* FindPath(const SceneDocument& templ, const std::string& path,
                                          std::string& problem);
    // The object (never an include entry) that the id "a/b/c", split at '/', names under `include`.
    static const ObjectDocument* FindId(const IncludeDocument& include, const std::vector<std::string>& parts,
                                        std::size_t next, std::string& problem);
    static const ObjectDocument* FindId(const std::vector<ObjectDocument>& objects, const std::string& id);

    const TemplateLibrary& templates_;
};

}  // namespace Zarno
