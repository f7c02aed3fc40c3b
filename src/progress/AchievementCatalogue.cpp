/*
 * Turns the catalogue's JSON text into achievements and reports what is wrong with it as lines of
 * text, without stopping at a bad entry. Parse walks the list and lets Check validate and fill one
 * entry at a time; At puts the index in front of each message. IdentityProblems is a separate pass
 * over finished achievements that looks for titles whose claimed flags could not be told apart.
 */
#include "progress/AchievementCatalogue.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "progress/Utils.h"

namespace Fendrik {

namespace {

// Leaves out untouched on failure. A number written with a fraction, even 5.0, is not an integer
// here.
bool ReadInt(const nlohmann::json& j, const char* key, int& out) {
    if (!j.contains(key) || !j[key].is_number_integer()) return false;
    const auto value = j[key].get<long long>();
    // Read as long long first, so that 3000000000 is refused instead of being cut to fit an int.
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// For optional texts: a missing key and a value of another type both read as empty.
std::string ReadText(const nlohmann::json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Why the entry is not an achievement; empty when it is one.
std::string Check(const nlohmann::json& j, AchievementData& a) {
    if (!j.is_object()) return "not an object";
    int bonusType = 0, type = 0;
    // The achievement is filled while it is being checked, so after a failure it may be half
    // written; Parse then drops it.
    if (!ReadInt(j, "target", a.target)) return "\"target\" must be an integer";
    if (!ReadInt(j, "bonus", a.bonus)) return "\"bonus\" must be an integer";
    if (!ReadInt(j, "bonusType", bonusType) || bonusType < 0 || bonusType > 1)
        return "\"bonusType\" must be 0 (coins) or 1 (gems)";
    if (!ReadInt(j, "type", type) || type < 0 || type > 7)
        return "\"type\" must be an achievement type, 0 to 7";
    if (!j.contains("displayName") || !j["displayName"].is_string()) return "\"displayName\" must be a text";
    // The casts rely on the range checks above: only 0 to 1 and 0 to 7 get this far.
    a.bonusType = static_cast<CurrencyType>(bonusType);
    a.type = static_cast<AchievementType>(type);
    a.displayName = j["displayName"].get<std::string>();
    a.description = ReadText(j, "description");
    if (j.contains("translations")) {
        const nlohmann::json& all = j["translations"];
        if (!all.is_object()) return "\"translations\" must be an object of language tables";
        for (const auto& [table, texts] : all.items()) {
            if (!texts.is_object())
                return std::string("\"translations\".").append(table).append(" must be an object");
            // A text left empty here makes AchievementData fall back to the untranslated one.
            a.translations[table] = {ReadText(texts, "displayName"), ReadText(texts, "description")};
        }
    }
    return {};
}

// "[index]: " followed by the parts; appended piece by piece (GCC 12 warns falsely on chains of +).
template <class... Parts>
std::string At(std::size_t index, const Parts&... parts) {
    std::string out = "[";
    out += std::to_string(index);
    out += "]";
    (out += ... += parts);
    return out;
}

}  // namespace

std::vector<AchievementData> AchievementCatalogue::Parse(std::string_view text,
                                                         std::vector<std::string>& problems) {
    std::vector<AchievementData> out;
    nlohmann::json list;
    std::string error;
    if (!Zarno::JsonReader::Parse(std::string(text), list, error)) {
        problems.push_back(error);
        return out;
    }
    if (!list.is_array()) {
        problems.push_back("expected a list of achievements");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        AchievementData a;
        // i counts skipped entries too, so the index in a message is the position in the JSON
        // list, not in the result.
        if (const std::string why = Check(list[i], a); !why.empty()) {
            problems.push_back(At(i, ": ", why, "; skipped"));
            continue;
        }
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<std::string> AchievementCatalogue::IdentityProblems(
    const std::vector<AchievementData>& achievements) {
    std::vector<std::string> problems;
    std::map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const std::string identity = Utils::GetNumberAlpha(achievements[i].displayName);
        const std::string& name = achievements[i].displayName;
        if (identity.empty()) {
            problems.push_back(
                At(i, ".displayName: \"", name, "\" has no letter or digit to tell its claimed flag by"));
            // Not entered in the map, so several such titles are each reported once and not as
            // sharing a flag with each other.
            continue;
        }
        // emplace keeps the entry already there: if titles 0, 2 and 5 share an identity, 2 and 5
        // are both reported against 0.
        auto [it, inserted] = first.emplace(identity, i);
        if (!inserted) {
            problems.push_back(At(i, ".displayName: \"", name,
                                  "\" shares the claimed flag \"achievement_claimed_", identity, "\" with ",
                                  At(it->second, " \"", achievements[it->second].displayName, "\"")));
        }
    }
    return problems;
}

}  // namespace Fendrik
