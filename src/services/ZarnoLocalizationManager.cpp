/*
 * Picks one language table, reads it through AssetFiles and keeps it in dic_ for lookups by key.
 * OnStart and SetCurrentLang both go through SetupLang, which asks CurrentLang for the language
 * and hands the file's text to ParseLanguage and ParseTable. A failed load empties dic_, so
 * lookups then give the callers' defaults.
 */
#include "services/ZarnoLocalizationManager.h"

#include "platform/core/AssetFiles.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PreferenceStore.h"

namespace Fendrik {
namespace {

// Line breaks are not in the blank set because ParseTable has already cut the text at them. The
// result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

ZarnoLocalizationManager* ZarnoLocalizationManager::Instance(Zarno::Engine& engine) {
    return engine.FindCached<ZarnoLocalizationManager>();
}

void ZarnoLocalizationManager::OnCreate() {
    engine().MarkPersistent(&object());
}

void ZarnoLocalizationManager::OnStart() {
    SetupLang();
}

// A stored name wins over the device even when it cannot be read: the result is then empty, with
// no fall back to the device's language. English is the answer when there is neither a stored name
// nor a DeviceInfo service.
std::optional<Zarno::Language> ZarnoLocalizationManager::CurrentLang() const {
    const auto* store = engine().GetService<Zarno::PreferenceStore>();
    if (store != nullptr && store->HasKey(kLanguageKey)) {
        return Zarno::SystemLanguage::FromName(store->GetString(kLanguageKey, ""));
    }
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    return device != nullptr ? device->CurrentLanguage() : Zarno::Language::English;
}

void ZarnoLocalizationManager::SetCurrentLang(Zarno::Language language) {
    // Stored before SetupLang runs, because SetupLang reads the choice back through CurrentLang.
    // Without a store the argument is not kept, and the device's language is loaded.
    if (auto* store = engine().GetService<Zarno::PreferenceStore>()) {
        store->SetString(kLanguageKey, Zarno::SystemLanguage::Name(language));
        store->Flush();
    }
    SetupLang();
}

void ZarnoLocalizationManager::SetupLang() {
    const std::optional<Zarno::Language> lang = CurrentLang();
    if (!lang) {
        const auto* store = engine().GetService<Zarno::PreferenceStore>();
        Zarno::Log::Error("ZarnoLocalizationManager: stored language \"",
                          store ? store->GetString(kLanguageKey, "") : "",
                          "\" is not a language name; no texts loaded");
        // Emptied so that texts of the previously loaded language do not linger.
        dic_.clear();
        return;
    }
    // English serves as the table for languages other than the three Chinese values tested below.
    const Zarno::AssetRef* table = &english;
    if (*lang == Zarno::Language::Chinese || *lang == Zarno::Language::ChineseSimplified) table = &chinese;
    if (*lang == Zarno::Language::ChineseTraditional) table = &chineseTw;
    std::string text, error;
    const auto* files = engine().GetService<Zarno::AssetFiles>();
    // The order matters: the path and the service are checked before ReadText is called on them.
    if (table->IsEmpty() || files == nullptr || !files->ReadText(table->path, text, error)) {
        Zarno::Log::Error("ZarnoLocalizationManager: language table for ", Zarno::SystemLanguage::Name(*lang),
                          ": ", table->IsEmpty() ? "not set" : error);
        dic_.clear();
        return;
    }
    ParseLanguage(text);
}

void ZarnoLocalizationManager::ParseLanguage(std::string_view content) {
    // The finished table replaces the old one whole, so keys missing from the new language do not
    // keep their old text.
    dic_ = ParseTable(content, [](std::string_view key, int line) {
        Zarno::Log::Error("ZarnoLocalizationManager: duplicate key \"", key, "\" on line ", line);
    });
}

ZarnoLocalizationManager::Table ZarnoLocalizationManager::ParseTable(
    std::string_view content, const std::function<void(std::string_view key, int line)>& onDuplicate) {
    Table table;
    std::size_t start = 0;
    int lineNo = 0;
    // When start equals the size, one last empty line is read and skipped. This covers empty
    // content and a text that ends in a line break.
    while (start <= content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = content.size();
        const std::string_view line = content.substr(start, end - start);
        ++lineNo;
        // "\r\n" is one line break.
        start =
            end + ((end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n') ? 2 : 1);
        // The bracket is looked for before trimming, so it must be the line's first character.
        // Skipped lines still count in lineNo.
        if (line.empty() || line.front() == '[') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // The value ends at a second "=": "a = b = c" gives key "a" and value "b".
        const std::size_t second = line.find('=', eq + 1);
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(
            line.substr(eq + 1, second == std::string_view::npos ? std::string_view::npos : second - eq - 1));
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed while the first text is kept.
        if (!table.emplace(std::string(key), std::string(value)).second && onDuplicate)
            onDuplicate(key, lineNo);
    }
    return table;
}

// A key that is present with an empty value gives the empty text, not defaultVal. A caller that
// wants its default there has to test for it, as ZarnoNotifications::Text does.
std::string ZarnoLocalizationManager::GetValue(const std::string& key, const std::string& defaultVal) const {
    auto it = dic_.find(key);
    return it == dic_.end() ? defaultVal : it->second;
}

void ZarnoLocalizationManager::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoLocalizationManager>("ZarnoLocalizationManager")
        .Field("english", &ZarnoLocalizationManager::english)
        .Field("chinese", &ZarnoLocalizationManager::chinese)
        .Field("chineseTw", &ZarnoLocalizationManager::chineseTw)
        .Handler("SetupLang", &ZarnoLocalizationManager::SetupLang);
}

}  // namespace Fendrik
