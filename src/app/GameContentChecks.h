#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Zarno {

struct SceneDocument;

// Checks of the game's own content that the engine's reading cannot make: that every label's language
// key is in each of the three language tables, and that every theme that can be opened has the scenes
// of its levels.
class GameContentChecks {
public:
    // `docs` are the scenes and templates read; the tables are those that the localization manager of
    // the scenes names. One problem per key and table, at the label (or the override) that names it.
    static void LabelKeys(const std::filesystem::path& assetRoot,
                          const std::vector<const SceneDocument*>& docs, std::vector<std::string>& problems);
    // A theme of a progress manager's catalogue that is not marked coming soon must have a scene for
    // each of its levels (Level_<theme>_<number>).
    static void ThemeScenes(const SceneDocument& doc, const std::set<std::string>& sceneNames,
                            std::vector<std::string>& problems);
};

}  // namespace Zarno
