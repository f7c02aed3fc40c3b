#include "app/AssetValidator.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/StartupSettings.h"
#include "platform/core/SceneFileLoader.h"

namespace Zarno {
namespace {

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<std::string> AssetValidator::Run() {
    std::vector<std::string> problems;
    const std::filesystem::path& root = loader_.assetRoot();
    std::set<std::string> assets;
    auto checkAssets = [&](const SceneDocument& doc) {
        for (const std::string& a : doc.assets) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(root / a, ec)) {
                problems.push_back(doc.file + ": asset \"" + a + "\" is missing");
            }
        }
    };

    std::set<std::string> sceneNames;
    for (const auto& file : JsonFiles(root / "scenes")) {
        const std::string name = file.stem().string();
        if (file.parent_path() != root / "scenes" || !SceneFileLoader::IsValidSceneName(name)) {
            problems.push_back(SceneFileLoader::DisplayName(std::filesystem::relative(file, root).string()) +
                               ": not a loadable scene name");
            continue;
        }
        sceneNames.insert(name);
        SceneDocument doc;
        ++scenes_;
        if (loader_.ReadScene(name, doc, problems)) checkAssets(doc);
    }
    for (const auto& file : JsonFiles(root / "templates")) {
        const std::string relative = std::filesystem::relative(file, root).generic_string();
        ++templates_;
        if (loader_.ReadTemplate(relative, problems)) {
            if (auto doc = loader_.templates().Document(relative)) checkAssets(*doc);
        }
    }
    // Templates named by scenes but missing were reported by the reads above.

    StartupSettings startup;
    std::string error;
    if (!StartupSettings::Read(root, startup, error)) {
        problems.push_back(error);
    } else if (!sceneNames.count(startup.startScene)) {
        problems.push_back(std::string("assets/") + StartupSettings::kFile + ": start scene \"" +
                           startup.startScene + "\" does not exist");
    }
    // Messages may repeat when a template is named by several files.
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (std::string& p : problems) {
        if (seen.insert(p).second) unique.push_back(std::move(p));
    }
    return unique;
}

}  // namespace Zarno
