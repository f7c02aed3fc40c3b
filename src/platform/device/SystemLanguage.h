#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace Zarno {

// The languages a device can report. Their names are stable: they are stored (the player's chosen
// language) and given on the command line (--lang).
enum class Language {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// Names of languages and the device language from POSIX locale settings.
class SystemLanguage {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    static std::string_view Name(Language language);
    // The language with exactly that name ("English", "ChineseTraditional"); empty for anything else.
    static std::optional<Language> FromName(std::string_view name);
    // Every language, in declaration order (for --help and validation messages).
    static std::span<const Language> All();

    // The language of one locale name: "zh_TW.UTF-8", "pt_BR", "sr@latin", "zh-Hant-HK", "C".
    // Chinese is split by script (Hans, Hant) and else by region (CN, SG, MY simplified; TW, HK, MO
    // traditional); without either it is plain Chinese. C and POSIX are English; anything unrecognised
    // is Unknown.
    static Language FromLocale(std::string_view locale);

    // The language of messages as gettext picks it: the locale is the first set of LC_ALL, LC_MESSAGES
    // and LANG (C when none is); unless that locale is C or POSIX, the first recognised entry of the
    // LANGUAGE priority list wins; otherwise the locale decides.
    static Language FromEnvironment(const EnvironmentLookup& lookup);
    static Language FromEnvironment();
};

}  // namespace Zarno
