#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/device/SystemLanguage.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The game's texts in English, simplified and traditional Chinese: one table loaded at start, chosen
// by the stored language or else the device's, answering lookups by key with the caller's default.
class ZarnoLocalizationManager : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene: the three language tables.
    Zarno::AssetRef english;
    Zarno::AssetRef chinese;
    Zarno::AssetRef chineseTw;

    static ZarnoLocalizationManager* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    void OnStart() override;

    // The stored language when "local_language" is present, else the device's. A stored text that is
    // not a language name gives nothing.
    std::optional<Zarno::Language> CurrentLang() const;
    // Stores the language, flushes, and reloads the table.
    void SetCurrentLang(Zarno::Language language);

    // The table's text for `key`, or `defaultVal`. No other language is consulted, nothing formatted.
    std::string GetValue(const std::string& key, const std::string& defaultVal) const;

    using Table = std::map<std::string, std::string, std::less<>>;

    void SetupLang();
    // Refills the table from a language table's text. Duplicate keys are logged as errors; the first
    // entry of a key is kept.
    void ParseLanguage(std::string_view content);
    const Table& dic() const { return dic_; }

    // A language table's text read as the game reads it. Each key met again after its first entry is
    // told to `onDuplicate` with its 1-based line, and the first entry kept.
    static Table ParseTable(std::string_view content,
                            const std::function<void(std::string_view key, int line)>& onDuplicate = {});

    static constexpr const char* kLanguageKey = "local_language";

private:
    Table dic_;
};

}  // namespace Fendrik
