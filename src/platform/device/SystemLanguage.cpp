/*
 * Maps languages to stable names and locale settings to languages. kNames serves both directions
 * of the name lookup and also yields the list of all languages; kCodes maps lower-case language
 * codes. FromEnvironment() picks which setting counts and hands each candidate to FromLocale(),
 * which splits it into tags and gives Chinese a separate treatment by script and region. There is
 * no shared mutable state, and text that is not recognised ends as Unknown instead of an error.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace Zarno {
namespace {

// Must hold each enumerator once, in the order of the enum, since All() promises that order. The
// size has to grow with the list: one entry too many does not compile, but one too few leaves a
// zeroed pair, which would make the empty name mean Afrikaans.
constexpr std::array<std::pair<Language, std::string_view>, 44> kNames = {{
    {Language::Afrikaans, "Afrikaans"},
    {Language::Arabic, "Arabic"},
    {Language::Basque, "Basque"},
    {Language::Belarusian, "Belarusian"},
    {Language::Bulgarian, "Bulgarian"},
    {Language::Catalan, "Catalan"},
    {Language::Chinese, "Chinese"},
    {Language::Czech, "Czech"},
    {Language::Danish, "Danish"},
    {Language::Dutch, "Dutch"},
    {Language::English, "English"},
    {Language::Estonian, "Estonian"},
    {Language::Faroese, "Faroese"},
    {Language::Finnish, "Finnish"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Greek, "Greek"},
    {Language::Hebrew, "Hebrew"},
    {Language::Hindi, "Hindi"},
    {Language::Hungarian, "Hungarian"},
    {Language::Icelandic, "Icelandic"},
    {Language::Indonesian, "Indonesian"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::Latvian, "Latvian"},
    {Language::Lithuanian, "Lithuanian"},
    {Language::Norwegian, "Norwegian"},
    {Language::Polish, "Polish"},
    {Language::Portuguese, "Portuguese"},
    {Language::Romanian, "Romanian"},
    {Language::Russian, "Russian"},
    {Language::SerboCroatian, "SerboCroatian"},
    {Language::Slovak, "Slovak"},
    {Language::Slovenian, "Slovenian"},
    {Language::Spanish, "Spanish"},
    {Language::Swedish, "Swedish"},
    {Language::Thai, "Thai"},
    {Language::Turkish, "Turkish"},
    {Language::Ukrainian, "Ukrainian"},
    {Language::Vietnamese, "Vietnamese"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::Unknown, "Unknown"},
}};

// Built from kNames at compile time, so the list and the names cannot drift apart, and All() can
// return a span that stays valid.
constexpr std::array<Language, kNames.size()> kAll = [] {
    std::array<Language, kNames.size()> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        all[i] = kNames[i].first;
    }
    return all;
}();

// ISO 639 codes, with the old and the alternative ones that locales still carry.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},        {"hi", Language::Hindi},         {"hu", Language::Hungarian},
    {"is", Language::Icelandic},     {"id", Language::Indonesian},    {"in", Language::Indonesian},
    {"it", Language::Italian},       {"ja", Language::Japanese},      {"ko", Language::Korean},
    {"lv", Language::Latvian},       {"lt", Language::Lithuanian},    {"no", Language::Norwegian},
    {"nb", Language::Norwegian},     {"nn", Language::Norwegian},     {"pl", Language::Polish},
    {"pt", Language::Portuguese},    {"ro", Language::Romanian},      {"ru", Language::Russian},
    {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sh", Language::SerboCroatian}, {"sk", Language::Slovak},        {"sl", Language::Slovenian},
    {"es", Language::Spanish},       {"sv", Language::Swedish},       {"th", Language::Thai},
    {"tr", Language::Turkish},       {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
};

// Changes ASCII letters only, so the result does not depend on the C locale of the process.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// The codeset is cut off first, so "C.UTF-8" counts as C too.
bool IsPosixDefault(std::string_view locale) {
    const std::string_view base = locale.substr(0, locale.find('.'));
    return base == "C" || base == "POSIX";
}

// Expects both tags in lower case, as FromLocale() makes them; either may be empty. The script is
// tested first and so outweighs the region: hant with cn is traditional.
Language Chinese(std::string_view script, std::string_view region) {
    if (script == "hans") {
        return Language::ChineseSimplified;
    }
    if (script == "hant") {
        return Language::ChineseTraditional;
    }
    if (region == "cn" || region == "sg" || region == "my") {
        return Language::ChineseSimplified;
    }
    if (region == "tw" || region == "hk" || region == "mo") {
        return Language::ChineseTraditional;
    }
    return Language::Chinese;
}

}  // namespace

std::string_view SystemLanguage::Name(Language language) {
    for (const auto& [value, name] : kNames) {
        if (value == language) {
            return name;
        }
    }
    // Reached only for a value outside the enum, such as one cast from a bad number.
    return "Unknown";
}

std::optional<Language> SystemLanguage::FromName(std::string_view name) {
    for (const auto& [value, known] : kNames) {
        if (known == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::span<const Language> SystemLanguage::All() {
    return kAll;
}

Language SystemLanguage::FromLocale(std::string_view locale) {
    // Has to come before the split: "C" would become the code "c", which is not in kCodes, and end
    // as Unknown.
    if (IsPosixDefault(locale)) {
        return Language::English;
    }
    // language[_territory][.codeset][@modifier], or the BCP 47 form language[-Script][-REGION].
    const std::string_view tags = locale.substr(0, locale.find_first_of(".@"));
    std::string language;
    std::string script;
    std::string region;
    std::size_t start = 0;
    // "zh-Hant-HK" gives zh as language, hant as script and hk as region. With no separator left,
    // end is the size and start moves one past it, which ends the loop. An empty text still makes
    // one pass, with an empty language that no code matches.
    for (int index = 0; start <= tags.size(); ++index) {
        const std::size_t end = std::min(tags.find_first_of("_-", start), tags.size());
        const std::string tag = Lower(tags.substr(start, end - start));
        // The first tag is the language whatever its length. Later ones are told apart by length
        // alone, four characters for a script and two or three for a region; the first of each
        // kind wins and other lengths are ignored.
        if (index == 0) {
            language = tag;
        } else if (tag.size() == 4 && script.empty()) {
            script = tag;
        } else if ((tag.size() == 2 || tag.size() == 3) && region.empty()) {
            region = tag;
        }
        start = end + 1;
    }
    if (language == "zh") {
        return Chinese(script, region);
    }
    for (const auto& [code, value] : kCodes) {
        if (code == language) {
            return value;
        }
    }
    return Language::Unknown;
}

// The views taken here point into the text that lookup returns, and locale is still used after
// further lookups. The returned pointers must therefore stay valid until this method returns.
Language SystemLanguage::FromEnvironment(const EnvironmentLookup& lookup) {
    const auto value = [&](const char* name) -> std::string_view {
        const char* text = lookup(name);
        // A variable that is not set reads as empty, and the loops below treat both alike.
        return text != nullptr ? text : "";
    };
    std::string_view locale = "C";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!value(name).empty()) {
            locale = value(name);
            break;
        }
    }
    if (!IsPosixDefault(locale)) {
        std::string_view list = value("LANGUAGE");
        while (!list.empty()) {
            const std::size_t colon = std::min(list.find(':'), list.size());
            const std::string_view entry = list.substr(0, colon);
            // For the last entry colon equals the size, so colon + 1 would be past the end, which
            // remove_prefix does not allow.
            list.remove_prefix(std::min(colon + 1, list.size()));
            // C and POSIX entries are passed over, since FromLocale() would turn them into English
            // and end the search. With "xx:C:de" the result is German.
            if (!entry.empty() && !IsPosixDefault(entry)) {
                if (const Language language = FromLocale(entry); language != Language::Unknown) {
                    return language;
                }
            }
        }
    }
    return FromLocale(locale);
}

Language SystemLanguage::FromEnvironment() {
    // The pointers from getenv hold only while the environment is unchanged, so no other thread
    // may modify it during the call.
    return FromEnvironment([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

}  // namespace Zarno
