/*
 * Brings up the managers and opens a level named by its scene, without passing through the menus.
 * StartManagers has to come first, since Start takes the catalogue and the selection from the
 * progress manager and fails without one.
 */
#include "screens/LevelLaunch.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/LevelData.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {

bool LevelLaunch::StartManagers(Zarno::Engine& engine, const Zarno::TemplateRef& managers) {
    if (ZarnoDataManager::Instance(engine) != nullptr) return true;
    // Each manager is a root of its own, as in the splash screen, before their creation steps mark
    // them to survive scene loads; the template's holder goes.
    engine.BeginConstruction();
    Zarno::GameObject* holder = engine.Instantiate(managers);
    if (holder != nullptr) {
        const std::vector<Zarno::GameObject*> children = holder->children();
        // The loop walks a copy of the list, because taking a child off the holder changes the
        // holder's own children.
        for (Zarno::GameObject* manager : children) manager->SetParent(nullptr, false);
        engine.Destroy(holder);
    }
    // Reached with or without a holder, so that BeginConstruction is matched on the failing path
    // too.
    engine.EndConstruction();
    if (holder == nullptr || ZarnoDataManager::Instance(engine) == nullptr) {
        Zarno::Log::Error("cannot start the managers from ", managers.path,
                          "; the game runs without progress");
        return false;
    }
    return true;
}

bool LevelLaunch::Start(Zarno::Engine& engine, const std::string& scene, std::string& error) {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine);
    if (data == nullptr) {
        error = "no progress manager to start level \"" + scene + "\" with";
        return false;
    }
    static constexpr std::string_view kBonus = "_bonus";
    // "Level_meadow_003_bonus" is looked up as "Level_meadow_003". The strict size test keeps a
    // bare "_bonus" from becoming an empty level name.
    const bool bonus = scene.size() > kBonus.size() && scene.ends_with(kBonus);
    const std::string level = bonus ? scene.substr(0, scene.size() - kBonus.size()) : scene;
    for (std::size_t t = 0; t < data->themes.size(); ++t) {
        const ThemeData& theme = data->themes[t];
        for (int n = 0; n < theme.levelNumbers; ++n) {
            if (LevelData::SceneName(theme.name, n) != level) continue;
            if (theme.comming) {
                error =
                    "level \"" + scene + "\" belongs to theme \"" + theme.name + "\", which is coming soon";
                return false;
            }
            data->SelectedTheme = static_cast<int>(t);
            data->SelectedLevel = n;
            data->InitPlayLevel();
            // The scene keeps its suffix, so a bonus level opens its own scene while the selection
            // names the level it follows.
            engine.LoadScene(scene);
            return true;
        }
    }
    error = "\"" + scene + "\" is no level of the catalogue (expected Level_<theme>_NNN or its _bonus)";
    return false;
}

}  // namespace Fendrik
