/*
 * Binds a document's placed templates in two passes. The first attaches the loaded template to
 * each instance and finds the object and components its overrides name, walking paths of names
 * with FindPath. The second follows each reference's slash-separated id through the two FindId
 * functions, down into nested instances. It reads the template documents and override targets
 * stored by the first pass, so the order matters. A problem is added to the caller's list and the
 * work goes on, so one call can report several.
 */
#include "platform/core/IncludeResolver.h"

#include "platform/core/TemplateLibrary.h"

namespace Zarno {
namespace {

std::string Shown(const std::string& path) {
    return "assets/" + path;
}

}  // namespace

bool IncludeResolver::Resolve(SceneDocument& document, std::vector<std::string>& errors) const {
    // The list may already hold problems from other documents, so the result depends on whether
    // this call added any, not on the list being empty.
    const std::size_t before = errors.size();
    auto error = [&](const std::string& where, const std::string& what) {
        errors.push_back(document.file + ": " + where + ": " + what);
    };
    for (IncludeDocument* include : document.instances) {
        include->document = templates_.Document(include->path);
        // The keys are addresses inside the template document bound before, which need not be the
        // one bound now; clearing them lets Resolve run again on the same document.
        include->targets.clear();
        if (!include->document) continue;  // reported where it was read, or as a cycle
        const SceneDocument& templ = *include->document;
        for (ObjectOverride& o : include->overrides) {
            std::string problem;
            const ObjectDocument* target = FindPath(templ, o.path, problem);
            if (target == nullptr) {
                error(o.where, problem + " in " + Shown(include->path));
                continue;
            }
            // Both sides are addresses: the key points into the template's objects, the value into
            // include->overrides, so neither may be moved or reallocated while targets is in use.
            // When two overrides reach the same object, the later one replaces the earlier.
            include->targets[target] = &o;
            for (ComponentOverride& c : o.components) {
                // A component counts when its type is, or derives from, the named one. With types
                // X, Y and a type derived from Y, an override for Y finds two matches: index
                // becomes 1, the first of them, and the ambiguity is reported. Components of
                // unknown type never match but still take up a position, since index refers to the
                // full list.
                std::size_t matches = 0;
                for (std::size_t i = 0; i < target->components.size(); ++i) {
                    const TypeInfo* type = target->components[i].type;
                    if (type == nullptr || !type->IsA(*c.type)) continue;
                    if (matches++ == 0) c.index = i;
                }
                if (matches != 1) {
                    error(c.where,
                          "object \"" + o.path + "\" in " + Shown(include->path) +
                              (matches == 0 ? " has no component \"" : " has more than one component \"") +
                              c.type->name + "\"");
                }
            }
        }
    }
    for (const InstanceReference& r : document.instanceReferences) {
        // For "a/b" this is "a"; without a slash find gives npos and substr returns the whole id.
        const std::string first = r.id.substr(0, r.id.find('/'));
        const IncludeDocument* include = nullptr;
        for (const IncludeDocument* i : document.instances) {
            if (i->id == first) include = i;
        }
        if (include == nullptr || !include->document) continue;  // the parser or the read reported it
        std::string problem;
        std::vector<std::string> parts;
        // Splits at every slash: "a/b/c" becomes a, b, c. The exit sits in the middle because the
        // piece after the last slash must be stored before leaving.
        for (std::size_t start = 0;;) {
            const std::size_t slash = r.id.find('/', start);
            parts.push_back(
                r.id.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // Starts at 1 because parts[0] has already chosen the instance.
        const ObjectDocument* target = FindId(*include, parts, 1, problem);
        if (target == nullptr) {
            error(r.where, problem);
            continue;
        }
        // The map is keyed by object address, so a target found by id here can be matched with an
        // override that was found by path above.
        if (auto o = include->targets.find(target); o != include->targets.end() && o->second->remove) {
            error(r.where, "object \"" + r.id + "\" is removed from its instance");
            continue;
        }
        if (!r.component) continue;
        bool found = false;
        // A reference that gives no type accepts any component whose type is known.
        for (const ComponentDocument& c : target->components)
            found |= c.type != nullptr && (!r.type || c.type->IsA(*r.type));
        if (!found) {
            error(r.where, "object \"" + r.id + "\" has no component \"" +
                               (r.type ? r.type->name : std::string("of the referenced type")) + "\"");
        }
    }
    return errors.size() == before;
}

// Goes down one level of children per name and needs exactly one match at each, since names,
// unlike a position in the tree, can repeat among siblings. On failure `problem` says which step
// went wrong.
const ObjectDocument* IncludeResolver::FindPath(const SceneDocument& templ, const std::string& path,
                                                std::string& problem) {
    const std::vector<ObjectDocument>* level = &templ.objects;
    const ObjectDocument* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // The path up to the current step, for messages: in "a/b/c" a failure at the second name
        // reports "a/b". At the last name slash is npos, which gives the whole path.
        const std::string sofar = path.substr(0, slash);
        found = nullptr;
        int matches = 0;
        for (const ObjectDocument& o : *level) {
            if (o.include || o.name != name) continue;
            if (matches++ == 0) found = &o;
        }
        if (matches == 0) {
            bool nested = false;
            for (const ObjectDocument& o : *level) nested |= o.include != nullptr;
            problem = "no object \"" + sofar + "\"" +
                      (nested ? " (overrides reach a template's own objects, not those it places)" : "");
            return nullptr;
        }
        if (matches > 1) {
            problem = "more than one object \"" + sofar + "\"";
            return nullptr;
        }
        if (slash == std::string::npos) break;
        level = &found->children;
        start = slash + 1;
    }
    return found;
}

// Searches depth first, so the first match in document order wins. The id is tested before include
// entries are skipped, so an entry that places a template can itself be returned; the caller then
// continues inside that template.
const ObjectDocument* IncludeResolver::FindId(const std::vector<ObjectDocument>& objects,
                                              const std::string& id) {
    for (const ObjectDocument& o : objects) {
        if (o.id == id) return &o;
        if (o.include) continue;  // ids inside a nested instance are that instance's
        if (const ObjectDocument* inner = FindId(o.children, id)) return inner;
    }
    return nullptr;
}

// With parts a, b and next 1, looks up b in a's template. If b is a plain object it is the answer;
// if b places a template, the call repeats there with next 2, which equals the part count, and
// that template's root is the answer.
const ObjectDocument* IncludeResolver::FindId(const IncludeDocument& include,
                                              const std::vector<std::string>& parts, std::size_t next,
                                              std::string& problem) {
    // parts[0] is the instance; parts[next] the id to look for in its template, and so on down nested
    // instances. An instance named by itself stands for its template's one root.
    if (!include.document) {
        problem = "the template of \"" + parts[next - 1] + "\" is not loaded";
        return nullptr;
    }
    const SceneDocument& templ = *include.document;
    if (next == parts.size()) {
        if (templ.group) {
            problem = "\"" + parts[next - 1] + "\" is a group of objects from " + Shown(include.path) +
                      ", not one object";
            return nullptr;
        }
        // Relies on a template that is not a group having at least one object.
        const ObjectDocument& root = templ.objects.front();
        // A root that places another template uses up no part of the id, so next is passed on
        // unchanged.
        return root.include ? FindId(*root.include, parts, next, problem) : &root;
    }
    const ObjectDocument* target = FindId(templ.objects, parts[next]);
    if (target == nullptr) {
        problem = "no object with id \"" + parts[next] + "\" in " + Shown(include.path);
        return nullptr;
    }
    if (target->include) return FindId(*target->include, parts, next + 1, problem);
    if (next + 1 == parts.size()) return target;
    // Parts remain, but only an instance has ids of its own to look them up in.
    problem = "\"" + parts[next] + "\" in " + Shown(include.path) + " is not an instance of a template";
    return nullptr;
}

}  // namespace Zarno
