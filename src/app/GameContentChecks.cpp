/*
 * Appends one line of text to `problems` for each mistake it finds in the parsed scenes and
 * templates. The label check first gathers the keys set by labels and by template overrides, then
 * reads the language tables named by a localization manager, and last looks up each key in each
 * table. The theme check works out the scene names that a theme's level count calls for and
 * compares them with the names that exist. Both reach an object's components through the same
 * recursive walk and read fields by name from the parsed JSON.
 */
#include "app/GameContentChecks.h"

#include "level/AfterSuccess.h"

#include <functional>
#include <map>

#include "platform/core/AssetFiles.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/TypeInfo.h"
#include "progress/LevelData.h"
#include "services/ZarnoLocalizationManager.h"

namespace Zarno {
namespace {

// A label's key as a file sets it, with where.
struct KeyUse {
    // Already holds the file name and ends in ".key", so a message can start with it as it is.
    std::string where;
    std::string key;
};

// ReadTables visits the fields in this order, so its messages about unset tables come in this
// order too.
const char* const kTableFields[] = {"english", "chinese", "chineseTw"};

// An object's own components come before those of its children, depth first. That order decides
// which manager ReadTables meets first and which label LabelKeys names when there are no tables.
void ForEachComponent(const ObjectDocument& o, const std::function<void(const ComponentDocument&)>& fn) {
    for (const ComponentDocument& c : o.components) fn(c);
    for (const ObjectDocument& child : o.children) ForEachComponent(child, fn);
}

// The pointer leads into `fields`, so it is good only while the document lives. Null means that
// the file does not set the field; an entry without type information is passed over.
const nlohmann::json* FieldValue(const std::vector<FieldDocument>& fields, const char* name) {
    for (const FieldDocument& f : fields) {
        if (f.field != nullptr && f.field->name == name) return &f.value;
    }
    return nullptr;
}

bool IsType(const TypeInfo* type, const char* name) {
    return type != nullptr && type->name == name;
}

// Keys set by labels and by overrides of placed templates; a key of blanks only (the default) never
// matches an entry, on purpose, and is not checked.
void CollectKeys(const SceneDocument& doc, std::vector<KeyUse>& uses) {
    // The text is kept with its blanks: " play" is looked up as " play", not as "play".
    auto add = [&](const std::vector<FieldDocument>& fields, const std::string& where) {
        const nlohmann::json* key = FieldValue(fields, "key");
        if (key == nullptr || !key->is_string()) return;
        const std::string text = key->get<std::string>();
        if (text.find_first_not_of(" \t") == std::string::npos) return;
        uses.push_back({doc.file + ": " + where + ".key", text});
    };
    for (const ObjectDocument& o : doc.objects) {
        ForEachComponent(o, [&](const ComponentDocument& c) {
            if (IsType(c.type, "LocalizationText")) add(c.fields, c.where);
        });
    }
    // What a placed template changes is stored on its instance and not among the scene's objects,
    // so it needs a walk of its own. An override that leaves `key` alone adds nothing, as `add`
    // finds no such field.
    for (const IncludeDocument* instance : doc.instances) {
        for (const ObjectOverride& o : instance->overrides) {
            for (const ComponentOverride& c : o.components) {
                if (IsType(c.type, "LocalizationText")) add(c.fields, c.where);
            }
        }
    }
}

// The language tables that the first localization manager of the documents names, by their paths.
std::map<std::string, Fendrik::ZarnoLocalizationManager::Table> ReadTables(
    const std::filesystem::path& root, const std::vector<const SceneDocument*>& docs,
    std::vector<std::string>& problems) {
    // Keyed by path, so two fields that name the same file share one entry, and a key missing
    // there is reported once per label.
    std::map<std::string, Fendrik::ZarnoLocalizationManager::Table> tables;
    for (const SceneDocument* doc : docs) {
        for (const ObjectDocument& o : doc->objects) {
            ForEachComponent(o, [&](const ComponentDocument& c) {
                // Once one table has been read, later managers are skipped. A manager that gave no
                // table leaves the map empty, so the next one is still tried.
                if (!tables.empty() || !IsType(c.type, "ZarnoLocalizationManager")) return;
                for (const char* field : kTableFields) {
                    const nlohmann::json* value = FieldValue(c.fields, field);
                    // The order of these tests matters: the constant operator[] below may be used
                    // only on an object that has the member.
                    if (value == nullptr || !value->is_object() || !value->contains("asset") ||
                        !(*value)["asset"].is_string()) {
                        problems.push_back(doc->file + ": " + c.where + "." + field +
                                           ": no language table set");
                        continue;
                    }
                    const std::string path = (*value)["asset"].get<std::string>();
                    std::string text, error;
                    // A missing file is reported with the scene's other assets.
                    if (!AssetFiles(root).ReadText(path, text, error)) continue;
                    tables[path] = Fendrik::ZarnoLocalizationManager::ParseTable(
                        text, [&](std::string_view key, int line) {
                            problems.push_back("assets/" + path + ":" + std::to_string(line) + ": key \"" +
                                               std::string(key) + "\" is there twice");
                        });
                }
            });
        }
    }
    return tables;
}

}  // namespace

void GameContentChecks::LabelKeys(const std::filesystem::path& assetRoot,
                                  const std::vector<const SceneDocument*>& docs,
                                  std::vector<std::string>& problems) {
    // The keys of all documents are gathered before the tables are read, because labels and the
    // manager may be in different files.
    std::vector<KeyUse> uses;
    for (const SceneDocument* doc : docs) CollectKeys(*doc, uses);
    const auto tables = ReadTables(assetRoot, docs, problems);
    // Without tables a single message at the first label stands for all of them; documents without
    // labels need no tables.
    if (tables.empty()) {
        if (!uses.empty()) {
            problems.push_back(uses.front().where + ": labels name language keys, but no scene carries a " +
                               "ZarnoLocalizationManager with the language tables");
        }
        return;
    }
    // A key missing from two tables gives two messages, and two labels with the same missing key
    // are each reported.
    for (const KeyUse& use : uses) {
        for (const auto& [path, table] : tables) {
            if (!table.count(use.key)) {
                problems.push_back(use.where + ": label key \"" + use.key + "\" is missing from assets/" +
                                   path);
            }
        }
    }
}

void GameContentChecks::ThemeScenes(const SceneDocument& doc, const std::set<std::string>& sceneNames,
                                    std::vector<std::string>& problems) {
    for (const ObjectDocument& o : doc.objects) {
        ForEachComponent(o, [&](const ComponentDocument& c) {
            if (!IsType(c.type, "ZarnoDataManager")) return;
            const nlohmann::json* themes = FieldValue(c.fields, "themes");
            if (themes == nullptr || !themes->is_array()) return;
            for (std::size_t i = 0; i < themes->size(); ++i) {
                const nlohmann::json& theme = (*themes)[i];
                // The object test comes first because value() throws on JSON that is not an
                // object.
                if (!theme.is_object() || theme.value("comming", false)) continue;
                const std::string name = theme.value("name", std::string());
                const int levels = theme.value("levelNumbers", 0);
                const std::string at = doc.file + ": " + c.where + ".themes[" + std::to_string(i) + "]: ";
                if (levels <= 0) {
                    problems.push_back(
                        at + "theme \"" + name +
                        "\" has no levels; only a coming-soon theme (\"comming\") may have none");
                    continue;
                }
                // Every level, and after every fifth level its bonus level.
                std::vector<std::string> missing;
                // `level` counts from 0. With a spacing of 5 and 12 levels, bonus scenes are due
                // after indices 4 and 9, which makes 14 names to find. A bonus scene takes the
                // name of the level before it plus "_bonus".
                for (int level = 0; level < levels; ++level) {
                    std::string scene = Fendrik::LevelData::SceneName(name, level);
                    if (!sceneNames.count(scene)) missing.push_back(scene);
                    if ((level + 1) % Fendrik::AfterSuccess::kBonusLevelSpacing == 0 &&
                        !sceneNames.count(scene + "_bonus"))
                        missing.push_back(scene + "_bonus");
                }
                if (missing.empty()) continue;
                // One message per theme: with three scenes missing it names the first and adds
                // "(and 2 more of its levels)".
                std::string more = missing.size() > 1 ? " (and " + std::to_string(missing.size() - 1) +
                                                            " more of its levels)"
                                                      : std::string();
                problems.push_back(at + "theme \"" + name + "\" can be opened but has no scene " +
                                   missing.front() + more +
                                   "; mark it \"comming\" until its levels are built");
            }
        });
    }
}

}  // namespace Zarno
