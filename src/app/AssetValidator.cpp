/*
 * Gathers problems as messages and goes on after each one, so a single run can report many faults.
 * Scene names are collected first, because the later checks on ball ids and the start scene
 * compare against that set. Scenes are read next and templates after them; both feed one set of
 * JSON assets, which is parsed only once the data folder has been added to it. The parsed
 * documents stay alive until the label check, which works on plain pointers to them.
 */
#include "app/AssetValidator.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "app/GameContentChecks.h"
#include "app/StartupSettings.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/JsonReader.h"
#include "platform/core/SceneFileLoader.h"
#include "progress/AchievementCatalogue.h"

namespace Zarno {
namespace {

// The *.json files under dir, sorted. Anything else named *.json there (a directory, a device) is
// reported: the loader would name it and fail to read it.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir,
                                             std::vector<std::string>& problems) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // A folder that does not exist counts as empty and adds no message.
    if (!std::filesystem::is_directory(dir, ec)) return out;
    const std::filesystem::path root = dir.parent_path();
    // The walk goes into subfolders, so a scene file placed too deep is still found here and can
    // be refused in Run.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        if (it->is_regular_file()) {
            out.push_back(it->path());
        } else {
            problems.push_back(
                SceneFileLoader::DisplayName(it->path().lexically_relative(root).generic_string()) +
                (it->is_directory() ? ": a directory, not a file" : ": not a regular file"));
        }
    }
    // Directory order is unspecified, so sorting keeps the order of the messages the same from one
    // machine to the next.
    std::sort(out.begin(), out.end());
    return out;
}

// Data files are read by the game's own code (catalogues, settings); here each must at least be JSON
// that the game's reader accepts.
void CheckJsonFile(const std::filesystem::path& root, const std::string& relative,
                   std::vector<std::string>& problems) {
    std::string text, error;
    nlohmann::json ignored;
    // A read error goes out as it stands, while a parse error gets the file name put in front. The
    // parsed value itself is dropped.
    if (!AssetFiles(root).ReadText(relative, text, error)) {
        problems.push_back(error);
    } else if (!JsonReader::Parse(text, ignored, error)) {
        problems.push_back(SceneFileLoader::DisplayName(relative) + ": " + error);
    }
}

// Keys the game stores under fixed names; catalogue ids share their key space.
const std::set<std::string>& FixedKeys() {
    // Built on the first call and then shared. Matching is exact and case-sensitive.
    static const std::set<std::string> keys{"coins",
                                            "gems",
                                            "lastSelectTheme",
                                            "LastSelectLevel",
                                            "in_use_ball",
                                            "first_chest_show",
                                            "local_difficulty",
                                            "max_passed_level",
                                            "app_start",
                                            "app_rated",
                                            "SoundOn",
                                            "local_language",
                                            "last_daily_rewarded_date",
                                            "daily_rewarded_days",
                                            "last_rewarded"};
    return keys;
}

// An id that starts with one of these is refused whatever follows, for example "level_data_7".
const char* const kKeyPrefixes[] = {"level_data_", "unlock_theme_", "achievement_"};

// Ball ids are stored keys of their own: each must be unique and clash with no other key of progress.
void CheckBallIds(const SceneDocument& doc, const std::set<std::string>& sceneNames,
                  std::vector<std::string>& problems) {
    // A std::function because the lambda has to call itself by name to go down through the
    // children.
    std::function<void(const ObjectDocument&)> visit = [&](const ObjectDocument& o) {
        for (const ComponentDocument& c : o.components) {
            if (c.type == nullptr || c.type->name != "ZarnoDataManager") continue;
            for (const FieldDocument& f : c.fields) {
                if (f.field->name != "balls" || !f.value.is_array()) continue;
                // Starts afresh for each balls list, so the same id may appear in the lists of two
                // scenes; only a repeat within one list is reported.
                std::set<std::string> seen;
                for (std::size_t i = 0; i < f.value.size(); ++i) {
                    const auto& ball = f.value[i];
                    if (!ball.is_object() || !ball.contains("id") || !ball["id"].is_string()) continue;
                    const std::string id = ball["id"].get<std::string>();
                    const std::string where =
                        doc.file + ": " + c.where + ".balls[" + std::to_string(i) + "].id: ";
                    bool prefixed = false;
                    // rfind with position 0 matches only at the start: "unlock_theme_2" is caught,
                    // "my_unlock_theme_2" is not.
                    for (const char* prefix : kKeyPrefixes) prefixed |= id.rfind(prefix, 0) == 0;
                    // With a scene named "Cave", the id "Cave_bonus" has 10 characters; the last 6
                    // are the suffix and the first 4 name the scene, so it collides. Without that
                    // scene it passes. The length test also keeps the subtraction from wrapping
                    // below zero on short ids.
                    const bool bonusScene = id.size() > 6 && id.compare(id.size() - 6, 6, "_bonus") == 0 &&
                                            sceneNames.count(id.substr(0, id.size() - 6));
                    // Each ball gets one message at most. A colliding id never enters the seen
                    // set, so two balls called "coins" give two collision messages and no
                    // duplicate one.
                    if (id.empty()) {
                        problems.push_back(where + "a ball needs an id");
                    } else if (FixedKeys().count(id) || prefixed || bonusScene) {
                        problems.push_back(where + "\"" + id + "\" collides with a stored key of the game");
                    } else if (!seen.insert(id).second) {
                        problems.push_back(where + "\"" + id + "\" is used by two balls");
                    }
                }
            }
        }
        for (const ObjectDocument& child : o.children) visit(child);
    };
    for (const ObjectDocument& o : doc.objects) visit(o);
}

// The achievement catalogue of every progress manager: each entry an achievement, and no two sharing a
// claimed flag (claiming one would mark the other claimed as well).
void CheckAchievementCatalogues(const std::filesystem::path& root, const SceneDocument& doc,
                                std::set<std::string>& checked, std::vector<std::string>& problems) {
    std::function<void(const ObjectDocument&)> visit = [&](const ObjectDocument& o) {
        for (const ComponentDocument& c : o.components) {
            if (c.type == nullptr || c.type->name != "ZarnoDataManager") continue;
            for (const FieldDocument& f : c.fields) {
                if (f.field->name != "archievementJSON" || !f.value.is_object() ||
                    !f.value.contains("asset") || !f.value["asset"].is_string())
                    continue;
                const std::string relative = f.value["asset"].get<std::string>();
                std::string text, error;
                // The insert comes first, so a catalogue already met in an earlier scene is
                // neither read nor parsed again. The set is owned by Run and shared by its calls.
                if (!checked.insert(relative).second || !AssetFiles(root).ReadText(relative, text, error))
                    continue;
                // Parse problems and identity problems gather in one list, so the file name is put
                // in front of both in one place.
                std::vector<std::string> found;
                const auto achievements = Fendrik::AchievementCatalogue::Parse(text, found);
                for (const std::string& p : Fendrik::AchievementCatalogue::IdentityProblems(achievements))
                    found.push_back(p);
                for (const std::string& p : found)
                    problems.push_back(SceneFileLoader::DisplayName(relative) + ": " + p);
            }
        }
        for (const ObjectDocument& child : o.children) visit(child);
    };
    for (const ObjectDocument& o : doc.objects) visit(o);
}

}  // namespace

std::vector<std::string> AssetValidator::Run() {
    std::vector<std::string> problems;
    const std::filesystem::path& root = loader_.assetRoot();
    // JSON assets named by scenes and templates, checked once each with the data files.
    std::set<std::string> jsonAssets;
    // Run for scenes and templates alike. A missing asset is reported once per document that names
    // it, whereas a JSON asset joins a set and is parsed once however many documents name it.
    auto checkAssets = [&](const SceneDocument& doc) {
        for (const std::string& a : doc.assets) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(root / a, ec)) {
                problems.push_back(doc.file + ": asset \"" + a + "\" is missing");
            } else if (std::filesystem::path(a).extension() == ".json") {
                jsonAssets.insert(a);
            }
        }
    };

    std::set<std::string> sceneNames;
    for (const auto& file : JsonFiles(root / "scenes", problems)) {
        const std::string name = file.stem().string();
        // A valid name is not enough: scenes/extra/Cave.json has the stem "Cave" but the wrong
        // parent folder, so it is refused and stays out of the set.
        if (file.parent_path() != root / "scenes" || !SceneFileLoader::IsValidSceneName(name)) {
            problems.push_back(SceneFileLoader::DisplayName(std::filesystem::relative(file, root).string()) +
                               ": not a loadable scene name");
            continue;
        }
        sceneNames.insert(name);
    }
    std::vector<SceneDocument> docs;
    for (const std::string& name : sceneNames) {
        SceneDocument doc;
        // Counted before the read, so scenes that fail to load are included. Their names stay in
        // sceneNames too, which keeps a broken start scene from also being reported as
        // nonexistent.
        ++scenes_;
        if (loader_.ReadScene(name, doc, problems)) {
            checkAssets(doc);
            // The move empties doc, so checkAssets has to come before it.
            docs.push_back(std::move(doc));
        }
    }
    std::set<std::string> catalogues;
    // Holds pointers into docs, which is complete by now; adding to docs later could move its
    // elements and leave these dangling.
    std::vector<const SceneDocument*> labelled;
    for (const SceneDocument& doc : docs) {
        CheckBallIds(doc, sceneNames, problems);
        CheckAchievementCatalogues(root, doc, catalogues, problems);
        GameContentChecks::ThemeScenes(doc, sceneNames, problems);
        labelled.push_back(&doc);
    }
    // Shares ownership of the template documents, so the raw pointers in labelled stay valid until
    // LabelKeys has run.
    std::vector<std::shared_ptr<const SceneDocument>> templateDocs;
    for (const auto& file : JsonFiles(root / "templates", problems)) {
        // The generic form uses forward slashes on every platform, as in
        // "templates/ui/Panel.json".
        const std::string relative = std::filesystem::relative(file, root).generic_string();
        ++templates_;
        if (loader_.ReadTemplate(relative, problems)) {
            if (auto doc = loader_.templates().Document(relative)) {
                checkAssets(*doc);
                templateDocs.push_back(doc);
                labelled.push_back(doc.get());
            }
        }
    }
    GameContentChecks::LabelKeys(root, labelled, problems);
    // Templates named by scenes but missing were reported by the reads above.

    for (const auto& file : JsonFiles(root / "data", problems)) {
        // Data files join the assets named by documents, so a file found both ways under the same
        // path is parsed once.
        jsonAssets.insert(std::filesystem::relative(file, root).generic_string());
    }
    for (const std::string& relative : jsonAssets) CheckJsonFile(root, relative, problems);

    StartupSettings startup;
    std::string error;
    // The start scene can be looked up only when the settings were read; otherwise the read error
    // stands alone.
    if (!StartupSettings::Read(root, startup, error)) {
        problems.push_back(error);
    } else if (!sceneNames.count(startup.startScene)) {
        problems.push_back(std::string("assets/") + StartupSettings::kFile + ": start scene \"" +
                           startup.startScene + "\" does not exist");
    }
    // Messages may repeat when a template is named by several files.
    std::vector<std::string> unique;
    // Keeps the first copy of each message in its original order. The insert copies the string
    // into seen, so it can be moved out afterwards.
    std::set<std::string> seen;
    for (std::string& p : problems) {
        if (seen.insert(p).second) unique.push_back(std::move(p));
    }
    return unique;
}

}  // namespace Zarno
