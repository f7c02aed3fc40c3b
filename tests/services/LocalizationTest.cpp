/*
 * Runs the localization manager over the shipped language tables and small hand-written ones. The
 * fixture supplies the asset folder and a preference store in a temporary directory, and Make
 * builds a manager for a chosen device language, which has loaded its table by the time it is
 * returned. The tests then follow the choice of table, the parsing rules and the label component
 * that takes its text from the manager. Each manager built through Make shares the fixture's
 * store, so a language stored by one is seen by the next.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PreferenceStore.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoLocalizationManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik {
namespace {

using Zarno::Language;

class Localization : public Zarno::Test::EngineFixture {
protected:
    // The asset root is the source tree's own folder, so relative paths such as "lang/english.txt"
    // reach the shipped tables, while preferences go to a temporary directory and leave nothing
    // behind.
    void SetUp() override {
        RegisterServiceComponents(engine_.factory());
        engine_.AddService(std::make_shared<Zarno::AssetFiles>(Zarno::Test::SourceDir() / "assets"));
        Zarno::PreferenceStoreSettings s;
        s.file = dir_.path() / "prefs.sqlite";
        store_ = engine_.AddService(std::make_shared<Zarno::PreferenceStore>(s));
    }
    // The device language is overridden before the component exists, and the paths are set before
    // construction ends, since the table is chosen and read at start-up. The one frame completes
    // that start, so callers can look up keys at once.
    ZarnoLocalizationManager* Make(const char* deviceLang) {
        auto device = engine_.AddService(std::make_shared<Zarno::DeviceInfo>());
        device->OverrideLanguage(deviceLang);
        engine_.BeginConstruction();
        auto* m = engine_.CreateObject("Localization")->AddComponent<ZarnoLocalizationManager>();
        m->english.path = "lang/english.txt";
        m->chinese.path = "lang/chinese.txt";
        m->chineseTw.path = "lang/chineseTw.txt";
        engine_.EndConstruction();
        Frames(1);
        return m;
    }
    Zarno::Test::TempDir dir_;
    Zarno::PreferenceStore* store_ = nullptr;
};

// "Chinese" without a script gets the simplified table, and a language that has no table, such as
// Japanese, gets the English one.
TEST_F(Localization, TableFollowsTheDeviceLanguage) {
    struct Case {
        const char* device;
        const char* coins;
    };
    for (const Case& c : {Case{"English", "Not Enough Coins"}, Case{"ChineseSimplified", "金币不足"},
                          Case{"Chinese", "金币不足"}, Case{"ChineseTraditional", "金幣不足"},
                          Case{"Japanese", "Not Enough Coins"}}) {
        ZarnoLocalizationManager* m = Make(c.device);
        EXPECT_EQ(m->GetValue("notenoughcoins", "?"), c.coins) << c.device;
        EXPECT_EQ(m->GetValue("nosuchkey", "fallback"), "fallback");
        // The next round builds another manager, so this one has to go first.
        engine_.DestroyImmediate(&m->object());
    }
}

// A stored name outranks the device language: the device says English, yet the traditional text is
// shown. SetCurrentLang reloads the table and stores the new name. A stored name that is no
// language is logged and leaves the table empty, without falling back to the device's language.
TEST_F(Localization, StoredLanguageWinsAndABadOneLoadsNothing) {
    store_->SetString("local_language", "ChineseTraditional");
    ZarnoLocalizationManager* m = Make("English");
    EXPECT_EQ(m->GetValue("ready", ""), "領取");
    m->SetCurrentLang(Language::English);
    EXPECT_EQ(m->GetValue("ready", ""), "Ready");
    EXPECT_EQ(store_->GetString("local_language", ""), "English");
    engine_.DestroyImmediate(&m->object());

    store_->SetString("local_language", "Klingon");
    Zarno::LogCapture capture;
    m = Make("English");
    EXPECT_TRUE(capture.Contains(Zarno::LogLevel::Error, "\"Klingon\" is not a language name"));
    EXPECT_EQ(m->GetValue("ready", "default"), "default");
}

TEST_F(Localization, TableFormat) {
    ZarnoLocalizationManager* m = Make("English");
    Zarno::LogCapture capture;
    // Lines may end in \r\n, \r or \n. The section header and the line without an equals sign are
    // dropped, which leaves four entries: "a", "b", the empty key and "last".
    m->ParseLanguage("[section]\r\n  a = one = two\rno equals here\n\nb=\tx\\ny \r\n=empty key\nlast=end");
    EXPECT_EQ(m->GetValue("a", ""), "one") << "a second = drops the rest";
    EXPECT_EQ(m->GetValue("b", ""), "x\\ny") << "\\n stays two characters in lookups";
    EXPECT_EQ(m->GetValue("", "?"), "empty key");
    EXPECT_EQ(m->GetValue("last", ""), "end");
    EXPECT_EQ(m->dic().size(), 4u);
    EXPECT_EQ(m->GetValue(" ", "kept"), "kept") << "keys are trimmed, so a single space never matches";
    // For a repeated key the first value stays, and the error gives the line of the repeat,
    // counted from 1.
    m->ParseLanguage("k = first\nk = second\n");
    EXPECT_EQ(m->GetValue("k", ""), "first");
    EXPECT_TRUE(capture.Contains(Zarno::LogLevel::Error, "duplicate key \"k\" on line 2"));
}

// Compares the key sets both ways, so a key missing from one table fails as surely as one found in
// it alone.
TEST(LanguageTables, EveryTableHasEveryKeyOfTheOthers) {
    ZarnoLocalizationManager reader;
    auto keys = [&](const char* file) {
        std::ifstream in(Zarno::Test::SourceDir() / "assets/lang" / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<std::string> out;
        // A set would hide repeated keys, so the parser's errors are counted as well.
        Zarno::LogCapture capture;
        reader.ParseLanguage(text);
        EXPECT_EQ(capture.Count(Zarno::LogLevel::Error), 0u) << file;
        for (const auto& [k, v] : reader.dic()) out.insert(k);
        return out;
    };
    const auto en = keys("english.txt");
    EXPECT_EQ(keys("chinese.txt"), en);
    EXPECT_EQ(keys("chineseTw.txt"), en);
    for (const char* key :
         {"dailyreward", "noenoughstar", "notenoughgemsball", "waitingfreecoin", "freerewardcontent"}) {
        EXPECT_TRUE(en.count(key)) << key;
    }
}

}  // namespace
}  // namespace Fendrik

#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "services/LocalizationText.h"

namespace Fendrik {
namespace {

TEST_F(Localization, LabelsTranslateThemselvesWithLineBreaks) {
    Zarno::RegisterUiComponents(engine_.factory());
    ZarnoLocalizationManager* m = Make("English");
    // The doubled backslash puts a backslash and an "n" into the value of "two", whereas the
    // single \n ends the table's line.
    m->ParseLanguage("two = first\\nsecond\nplain = Hello");
    struct Case {
        const char* key;
        const char* shown;
    };
    // The label turns the two characters into a real line break. A key that is a single space or
    // is not in the table leaves the laid-out text alone.
    for (const Case& c : {Case{"two", "first\nsecond"}, Case{"plain", "Hello"}, Case{" ", "as laid out"},
                          Case{"missing", "as laid out"}}) {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject("label");
        o->AddComponent<Zarno::Text>()->text = "as laid out";
        o->AddComponent<LocalizationText>()->key = c.key;
        engine_.EndConstruction();
        Frames(1);
        EXPECT_EQ(o->GetComponent<Zarno::Text>()->text, c.shown) << c.key;
    }
    EXPECT_EQ(m->GetValue("two", ""), "first\\nsecond") << "lookups keep the two characters";
}

}  // namespace
}  // namespace Fendrik
