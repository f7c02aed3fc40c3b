/*
 * Checks how locale names and environment variables turn into a language, and how DeviceInfo lets
 * a named override replace that result. The environment is passed in as a lookup function, so
 * these cases do not depend on the machine's own settings. The final test compares the reported
 * identity and version with the values the build expects.
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/AppIdentity.h"
#include "platform/device/DeviceInfo.h"

namespace Zarno {
namespace {

TEST(SystemLanguage, MapsLocaleNames) {
    // The encoding after a dot and the modifier after an at sign do not affect the result, nor
    // does the case of the letters. For Chinese the script decides first and the region second,
    // and zh alone stays the general Chinese. C and POSIX count as English, whereas an
    // unrecognised code gives Unknown.
    const std::pair<const char*, Language> cases[] = {
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
        {"zh_Hans", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified},  // the script outranks the region
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_HK.Big5-HKSCS", Language::ChineseTraditional},
        {"zh_MO", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh", Language::Chinese},
        {"zh.UTF-8", Language::Chinese},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"EN_gb", Language::English},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"ja_JP.eucJP", Language::Japanese},
        {"ko_KR", Language::Korean},
        {"fr_CA", Language::French},
        {"de_DE@euro", Language::German},
        {"es_419", Language::Spanish},
        {"pt_BR", Language::Portuguese},
        {"ru_RU.KOI8-R", Language::Russian},
        {"nb_NO", Language::Norwegian},
        {"sr_RS@latin", Language::SerboCroatian},
        {"iw_IL", Language::Hebrew},
        {"", Language::Unknown},
        {"tlh", Language::Unknown},
        {"xx_YY", Language::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        // Compares names rather than enum values, so a failure prints readable languages.
        EXPECT_EQ(SystemLanguage::Name(SystemLanguage::FromLocale(locale)), SystemLanguage::Name(expected))
            << "locale '" << locale << "'";
    }
}

TEST(SystemLanguage, ReadsTheEnvironmentInGettextOrder) {
    using Environment = std::map<std::string, std::string>;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. In "tlh::fr_FR:de" the unknown first entry
    // and the empty second one are passed over, so French wins over German. A list with nothing
    // recognised falls back to the locale. With no variable set the locale is C, hence English,
    // while a set but unknown locale gives Unknown.
    const std::pair<Environment, Language> cases[] = {
        {{}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, Language::Korean},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "zh_TW"}},
         Language::ChineseTraditional},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}}, Language::Japanese},  // empty counts as unset
        // LANGUAGE is a priority list: its first recognised entry wins...
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, Language::ChineseSimplified},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "tlh::fr_FR:de"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "tlh"}}, Language::German},
        // ...unless the locale is C, where gettext ignores it.
        {{{"LANGUAGE", "zh_CN"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR"}, {"LANGUAGE", "zh_CN"}}, Language::English},
        {{{"LANG", "tlh_XX"}}, Language::Unknown},
    };
    for (const auto& [environment, expected] : cases) {
        // Stands in for getenv, with nullptr for a variable that is not set. The returned pointers
        // belong to the strings in the table, which outlives the call.
        const Language found = SystemLanguage::FromEnvironment([&](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it != environment.end() ? it->second.c_str() : nullptr;
        });
        std::string shown;
        for (const auto& [name, value] : environment) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(SystemLanguage::Name(found), SystemLanguage::Name(expected)) << shown;
    }
}

TEST(SystemLanguage, NamesRoundTripExactly) {
    // Two languages sharing a name would fail here, as FromName can return just one of them.
    for (const Language language : SystemLanguage::All()) {
        EXPECT_EQ(SystemLanguage::FromName(SystemLanguage::Name(language)), language);
    }
    // Adding or removing a language means changing this count as well.
    EXPECT_EQ(SystemLanguage::All().size(), 44u);
    // Names must match exactly: a different case, an inner space or a trailing blank is enough for
    // a refusal.
    for (const char* name : {"english", "Chinese Simplified", "", "zh_CN", "English "}) {
        EXPECT_EQ(SystemLanguage::FromName(name), std::nullopt) << name;
    }
}

TEST(DeviceInfo, AnOverrideByNameWinsAndABadOneIsRefused) {
    // The lookup answers for LANG alone, which fixes the language that shows through whenever no
    // override is active.
    DeviceInfo device({}, [](const char* name) -> const char* {
        return std::string_view(name) == "LANG" ? "ja_JP.UTF-8" : nullptr;
    });
    EXPECT_EQ(device.CurrentLanguage(), Language::Japanese);
    EXPECT_TRUE(device.OverrideLanguage("ChineseTraditional"));
    EXPECT_EQ(device.CurrentLanguage(), Language::ChineseTraditional);
    {
        LogCapture capture;
        EXPECT_FALSE(device.OverrideLanguage("Klingon"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "unknown language \"Klingon\""));
    }
    // The refused name leaves the earlier override in force instead of clearing it.
    EXPECT_EQ(device.CurrentLanguage(), Language::ChineseTraditional);
    EXPECT_TRUE(device.OverrideLanguage(""));
    // With the override lifted, the language from LANG applies again.
    EXPECT_EQ(device.CurrentLanguage(), Language::Japanese);
}

TEST(DeviceInfo, ReportsTheBuildsIdentity) {
    EXPECT_EQ(AppIdentity::Id(), ZARNO_EXPECTED_APP_ID);
    EXPECT_EQ(AppIdentity::Version(), ZARNO_EXPECTED_VERSION);
    // A DeviceInfo built with default arguments must report the same version as AppIdentity.
    EXPECT_EQ(DeviceInfo().AppVersion(), ZARNO_EXPECTED_VERSION);
}

}  // namespace
}  // namespace Zarno
