#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneParser.h"
#include "platform/core/TemplateLibrary.h"

namespace Zarno {

class Engine;

// Scenes from assets/scenes/<name>.json and templates from assets/templates/, under one asset root.
//
// Wherever a file lists an object, an entry may place a template there instead:
//   {"template": "templates/x.json", "id": "x", "overrides": {"Root/child": {...}, ...}}
// builds the template's objects in the entry's place, in the template's order. Override keys are object
// paths in the template (names as written there, from one of its roots); each may set name, tag,
// active, position, rotation, scale, "remove": true, and "components": {"Type": {field: value,
// "enabled": bool}} for the object's one component of that type. The template's references resolve in
// the instance, override values in the including file, and "x/id" names the object with that id in
// the instance "x". A template file that is {"objects": [...]} is a group placed together. Templates
// are read (and their instances tied to them) before the file that places them; a problem in a placed
// template names every file that placed it, a bad override the including file, its JSON path and the
// template, and either refuses the file as any other problem does. A template that places itself is
// reported (CheckIncludeCycles) and, when built, refused at the entry that closes the cycle.
class SceneFileLoader : public SceneLoader {
public:
    SceneFileLoader(Engine& engine, std::filesystem::path assetRoot);

    std::unique_ptr<PreparedScene> Prepare(const std::string& name, std::string& error) override;
    // A valid scene name whose file exists under scenes/ (whether it reads is the load's matter).
    bool HasScene(const std::string& name) const override;

    // Reads and checks a scene file without building it; every problem goes to `errors`. False when
    // the scene cannot be built. Templates that include each other in a cycle are reported but do not
    // stop the scene: the copy that would close the cycle is refused when it is made (Engine).
    bool ReadScene(const std::string& name, SceneDocument& out, std::vector<std::string>& errors);
    // Reads a template file (path relative to the asset root, "templates/x.json") and every template it
    // names, into the library; problems and returns as for ReadScene. Safe on a worker thread.
    bool ReadTemplate(const std::string& path, std::vector<std::string>& errors);
    // The prototype of a template, reading it first if needed (main thread).
    TemplateRef Template(const std::string& path);

    TemplateLibrary& templates() { return templates_; }
    const std::filesystem::path& assetRoot() const { return root_; }
    // Scene names are plain words: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool IsValidSceneName(const std::string& name);
    // How a file is named in messages: "assets/scenes/x.json".
    static std::string DisplayName(const std::string& relative) { return "assets/" + relative; }

    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

private:
    bool ReadFile(const std::string& relative, std::string& text, std::vector<std::string>& errors) const;
    // Reads the templates `from` names that the library does not hold yet; `chain` holds the templates
    // being read further up.
    bool ReadTemplatesOf(const SceneDocument& from, std::vector<std::string>& errors,
                         std::vector<std::string>& chain);
    bool ReadOneTemplate(const std::string& path, std::vector<std::string>& errors,
                         std::vector<std::string>& chain);
    // Reports cycles of includes reachable from `paths` (read already), each once, whatever member
    // it is met from.
    void CheckIncludeCycles(const std::vector<std::string>& paths, std::vector<std::string>& errors) const;
    void WarnMissingAssets(const SceneDocument& document) const;

    Engine& engine_;
    std::filesystem::path root_;
    SceneParser parser_;
    TemplateLibrary templates_;
};

}  // namespace Zarno
