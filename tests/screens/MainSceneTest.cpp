/*
 * Runs the main menu and checks what the player would see, hear and find stored. SetUp builds the
 * long-lived managers once per test, and StartMenu then builds a fresh menu scene around them as
 * often as the test asks, so the start count, the reminder counts, the recorded events and the
 * played clicks add up across starts. A test arranges the store, the remote values, the ads or the
 * scene files first, starts the menu, and reads the result through the handles of the returned
 * MainScene, the counters or a reopened store.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ads/FakeAdSdk.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudService.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ProgressFixture.h"
#include "screens/LevelSelectRequest.h"
#include "screens/MainScene.h"
#include "screens/MessagePopupDialog.h"
#include "screens/RecordingOpener.h"
#include "screens/ScreenComponents.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/RewardReminders.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// The notification back end as the menu sees it: it only counts what it is asked to schedule.
class CountingReminders : public Zarno::Component, public RewardReminders {
public:
    int daily = 0;
    int freeCoins = 0;
    void ScheduleLocalDailyRewardNotification() override { ++daily; }
    void ScheduleLocalAdsRewardNotification() override { ++freeCoins; }
};

// The main menu built in code, with the long-lived managers of a real run around it: the progress
// manager of the fixture (themes meadow, locked desert and coming candy), CloudStat on the fake cloud,
// the ad facade on the fake SDK, the sound manager (button clicks counted) and a reminder back end.
// Scenes come from a folder the test fills, so that a test decides which screens this build has.
class MainSceneTest : public Test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Zarno::RegisterUiComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        engine_.factory().Register<CountingReminders>("CountingReminders");
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        std::filesystem::create_directories(Scenes());
        engine_.SetSceneLoader(std::make_shared<Zarno::SceneFileLoader>(engine_, dir_.path() / "assets"));
        Zarno::CloudSettings cloud;
        cloud.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(cloud));
        auto sdk = std::make_shared<Zarno::FakeAdSdk>();
        sdk_ = engine_.AddService(sdk);
        // One fake under two types: the test drives it through sdk_, while code that asks for the
        // mediation interface gets the same object, so SetReady in a test changes what the ad
        // facade sees.
        engine_.AddService<Zarno::AdMediationSdk>(sdk);
        engine_.AddService(opener_.opener);
        data_ = MakeManager();
        engine_.MarkPersistent(engine_.FindPath("DataManager"));

        engine_.BeginConstruction();
        engine_.CreateObject("CloudStat")->AddComponent<CloudStat>();
        ads_ = engine_.CreateObject("AdsManager")->AddComponent<AdsManager>();
        Zarno::GameObject* sound = engine_.CreateObject("Sound");
        sound_ = sound->AddComponent<ZarnoSoundManager>();
        sound_->soundSource = sound->AddComponent<Zarno::AudioSource>();
        sound_->buttonClip.path = "audio/button.wav";
        Zarno::GameObject* notifications = engine_.CreateObject("Notifications");
        reminders_ = notifications->AddComponent<CountingReminders>();
        engine_.EndConstruction();
        engine_.MarkPersistent(sound);
        engine_.MarkPersistent(notifications);
        ads_->Init();
        // The one screen every test has from the beginning. Others, such as LevelSelect or Shop,
        // exist only once a test writes them, and until then the menu treats them as not built.
        WriteScene("Start");
        Frames(1);  // the managers start, as they have in the splash before the menu's first start
    }

    std::filesystem::path Scenes() const { return dir_.path() / "assets" / "scenes"; }
    void WriteScene(const std::string& name) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a load can read it. One named object is enough content, since ReachesScene looks only at
        // the scene's name.
        std::ofstream(Scenes() / (name + ".json")) << R"({"objects": [{"name": "Screen"}]})";
    }

    // What the server says; the value applies from the next read.
    void Remote(const char* key, const std::string& value) {
        cloud_->fake()->Set(key, value);
        cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
        // The fetch has to end before Activate, or there may be no new value to put in force.
        cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
        cloud_->remoteConfig().Activate();
    }

    Zarno::GameObject* Object(const char* name, Zarno::GameObject* parent) {
        Zarno::GameObject* o = engine_.CreateObject(name, parent);
        o->AddComponent<Zarno::RectTransform>();
        return o;
    }
    // An object with the children "on" and "off".
    Zarno::ObjectHandle Switch(const char* name, Zarno::GameObject* parent) {
        Zarno::GameObject* o = Object(name, parent);
        Object("on", o);
        // A new switch looks on, so three fresh difficulty buttons in a row would all count as
        // chosen and Chosen would say "mixed" until the menu has set them.
        Object("off", o)->SetActive(false);
        return o->handle();
    }

    // One start of the menu scene, as a load of "Start" makes it: a new scene with the managers kept.
    MainScene* StartMenu() {
        // This discards the previous menu, so a MainScene pointer from an earlier call must not be
        // used afterwards; tests that start twice take the new return value.
        engine_.ResetScene("Start");
        engine_.BeginConstruction();
        Zarno::GameObject* canvas = Object("Canvas", nullptr);
        canvas->AddComponent<Zarno::Canvas>();
        Zarno::GameObject* popups = Object("popups", canvas);
        Zarno::GameObject* message = Object("popup-message", popups);
        auto* dialog = message->AddComponent<MessagePopupDialog>();
        dialog->titleText = Object("title", message)->AddComponent<Zarno::Text>();
        dialog->contentText = Object("content", message)->AddComponent<Zarno::Text>();
        auto* menu = engine_.CreateObject("MainScene")->AddComponent<MainScene>();
        menu->popupMessage = menu->messagePopup = message->handle();
        // The popups and the alert are created active. A check that one is hidden therefore proves
        // that the menu hid it at its start, not merely that nobody showed it.
        menu->popupRate = Object("rate", canvas)->handle();
        menu->popupSetting = Object("settings", canvas)->handle();
        menu->popupDifficulty = Object("difficulty", canvas)->handle();
        menu->popupHowToPlay = Object("howToPlay", canvas)->handle();
        menu->dailyRewardAlert = Object("alert", canvas)->handle();
        menu->soundToggle = Switch("sound", canvas);
        menu->easyBtn = Switch("easy", canvas);
        menu->mediumBtn = Switch("medium", canvas);
        menu->hardBtn = Switch("hard", canvas);
        menu->easyBtn2 = Switch("easy2", canvas);
        menu->mediumBtn2 = Switch("medium2", canvas);
        menu->hardBtn2 = Switch("hard2", canvas);
        engine_.EndConstruction();
        Frames(1);
        return menu;
    }

    // Looks at the object's own flag only, so a popup under a hidden parent still counts as shown.
    // A handle that leads nowhere counts as not shown, whereas On and Off need a live object.
    static bool Shown(const Zarno::ObjectHandle& o) { return o.Get() != nullptr && o.Get()->activeSelf(); }
    static bool On(const Zarno::ObjectHandle& o) { return o.Get()->FindChild("on")->activeSelf(); }
    static bool Off(const Zarno::ObjectHandle& o) { return o.Get()->FindChild("off")->activeSelf(); }
    // Which difficulty both sets show, as "easy", "medium", "hard", or "mixed" when they differ or a
    // button shows both or neither of its looks.
    static std::string Chosen(const MainScene& m) {
        // One row for each set, in the order of `names`, so the column gives the name: medium lit
        // in both rows is column 1 twice.
        const Zarno::ObjectHandle* sets[2][3] = {{&m.easyBtn, &m.mediumBtn, &m.hardBtn},
                                                 {&m.easyBtn2, &m.mediumBtn2, &m.hardBtn2}};
        const char* names[3] = {"easy", "medium", "hard"};
        std::string chosen;
        for (const auto& set : sets) {
            int count = 0;
            std::string name;
            for (int i = 0; i < 3; ++i) {
                if (On(*set[i]) == Off(*set[i])) return "mixed";
                if (On(*set[i])) {
                    ++count;
                    name = names[i];
                }
            }
            // `chosen` is empty only while the first row is judged; the second must then agree
            // with it. Easy in the first row and hard in the second gives "mixed", and so does a
            // row with none or several lit.
            if (count != 1 || (!chosen.empty() && chosen != name)) return "mixed";
            chosen = name;
        }
        return chosen;
    }
    std::string MessageTitle() const {
        auto* popup = engine_.FindPath("Canvas/popups/popup-message");
        return popup->activeSelf() ? popup->GetComponent<MessagePopupDialog>()->titleText.Get()->text : "";
    }
    int RatePrompts() const {
        int n = 0;
        for (const auto& e : cloud_->analytics().Recorded()) n += e.name == CloudStat::EVENT_NS_RATE_PROMPT;
        return n;
    }
    // Frames until the active scene is `name` (the load routine gives at least half a second).
    bool ReachesScene(const std::string& name) {
        for (int i = 0; i < 120 && engine_.activeScene().name() != name; ++i) engine_.RunFrame();
        return engine_.activeScene().name() == name;
    }

    Fendrik::Test::RecordingOpener opener_{dir_.path()};
    Zarno::AudioSystem* audio_ = nullptr;
    Zarno::CloudService* cloud_ = nullptr;
    Zarno::FakeAdSdk* sdk_ = nullptr;
    ZarnoDataManager* data_ = nullptr;
    AdsManager* ads_ = nullptr;
    ZarnoSoundManager* sound_ = nullptr;
    CountingReminders* reminders_ = nullptr;
};

TEST_F(MainSceneTest, TheFirstStartAsksForADifficultyOnceWithMediumStored) {
    ASSERT_FALSE(store_->HasKey("local_difficulty"));
    MainScene* menu = StartMenu();
    EXPECT_TRUE(Shown(menu->popupDifficulty));
    EXPECT_FALSE(Shown(menu->popupRate)) << "1 is not a multiple of 5";
    EXPECT_FALSE(Shown(menu->dailyRewardAlert)) << "no star earned, no daily reward";
    EXPECT_EQ(MessageTitle(), "");
    EXPECT_TRUE(menu->hasInitShowPopup);
    EXPECT_EQ(Reopen()->GetInt("local_difficulty", -1), 1) << "stored and flushed at once";
    EXPECT_EQ(Reopen()->GetInt("app_start", -1), 1);
    EXPECT_EQ(Chosen(*menu), "medium");
    // The popup's buttons change the choice; both sets follow.
    menu->OnDifficultySelect(0);
    EXPECT_EQ(Chosen(*menu), "easy");
    EXPECT_EQ(Reopen()->GetInt("local_difficulty", -1), 0);

    menu = StartMenu();
    EXPECT_FALSE(Shown(menu->popupDifficulty)) << "offered once";
    EXPECT_FALSE(menu->hasInitShowPopup);
    EXPECT_EQ(Chosen(*menu), "easy");
    EXPECT_EQ(data_->AppStart(), 2) << "every start of the menu counts, returns included";
}

TEST_F(MainSceneTest, StoredDifficultiesShowOnBothSetsAndStrangeOnesReadAsMedium) {
    for (const auto& [stored, shown] : std::vector<std::pair<int, std::string>>{
             {0, "easy"}, {1, "medium"}, {2, "hard"}, {3, "medium"}, {-1, "medium"}}) {
        // Stored before the menu starts, since the buttons are set from the store at its start. 3
        // and -1 lie just outside the valid 0 to 2 and must fall back to medium.
        store_->SetInt("local_difficulty", stored);
        EXPECT_EQ(Chosen(*StartMenu()), shown) << "stored " << stored;
    }
}

TEST_F(MainSceneTest, RateUsOpensOnTheFifthAndTenthStartTakingThePlaceOfTheDailyRewardMessage) {
    std::vector<int> offered;
    // The start count begins at 1 and rises by one with each StartMenu, and no interval is served,
    // so the default of 5 applies: 5 and 10 are its multiples.
    for (int start = 1; start <= 10; ++start) {
        // A star earned before the fifth start: from then on a daily reward waits.
        if (start == 5) data_->themes[0].LevelDatas[0]->OnLevelPass(1);
        MainScene* menu = StartMenu();
        if (Shown(menu->popupRate)) offered.push_back(start);
        // The star makes two things due at once. The alert is no popup and shows regardless, but
        // the daily reward message has to wait for start 6, which is no multiple of 5.
        if (start == 5) {
            EXPECT_TRUE(Shown(menu->dailyRewardAlert));
            EXPECT_EQ(MessageTitle(), "") << "one automatic popup per start: rate-us comes first";
        }
        if (start == 6) {
            EXPECT_TRUE(Shown(menu->dailyRewardAlert));
            EXPECT_EQ(MessageTitle(), "Daily Reward");
        }
    }
    EXPECT_EQ(offered, (std::vector<int>{5, 10}));
    EXPECT_EQ(RatePrompts(), 2);
    // Once rated, never again.
    data_->SetAppRated(true);
    // 15 and 20 would be due by the interval, so these ten starts show that the rated flag
    // overrules it.
    for (int start = 11; start <= 20; ++start) EXPECT_FALSE(Shown(StartMenu()->popupRate)) << start;
    EXPECT_EQ(RatePrompts(), 2);
}

TEST_F(MainSceneTest, AnIntervalOfOneOffersRateUsEveryStartAndNeverAsksForTheDifficulty) {
    // Every count is a multiple of 1, so rate-us takes the single automatic popup each time. The
    // difficulty question never gets its turn, nothing is stored, and Difficulty() still answers
    // medium.
    Remote(CloudStat::RCKEY_NS_RATE_APP_STARTED_NUM, "1");
    for (int start = 1; start <= 3; ++start) {
        MainScene* menu = StartMenu();
        EXPECT_TRUE(Shown(menu->popupRate));
        EXPECT_FALSE(Shown(menu->popupDifficulty));
    }
    EXPECT_FALSE(store_->HasKey("local_difficulty"));
    EXPECT_EQ(data_->Difficulty(), DifficultyLevel::MEDIUM);
}

TEST_F(MainSceneTest, AnIntervalOfZeroOrLessNeverOffersRateUsAndIsReportedOncePerRun) {
    for (const char* every : {"0", "-5"}) {
        Remote(CloudStat::RCKEY_NS_RATE_APP_STARTED_NUM, every);
        Zarno::LogCapture capture;
        // The count runs on between the rounds, so the second covers starts 7 to 12. In C++ 10 %
        // -5 is 0, so a bare remainder test would offer the popup at start 10; an interval below 1
        // has to be ruled out first.
        for (int start = 1; start <= 6; ++start) EXPECT_FALSE(Shown(StartMenu()->popupRate)) << every;
        int reports = 0;
        for (const auto& line : capture.Lines())
            reports += line.text.find("rate-us popup is not offered") != std::string::npos;
        // Each round has its own capture but both share one run of the engine, so the line logged
        // for "0" in the first round is not logged again for "-5".
        EXPECT_EQ(reports, std::string(every) == "0" ? 1 : 0) << "the run has reported it already: " << every;
    }
    EXPECT_EQ(RatePrompts(), 0);
}

TEST_F(MainSceneTest, RemindersArePushedOutAtEveryStartTheFreeCoinsOneWhileAVideoIsReady) {
    StartMenu();
    EXPECT_EQ(reminders_->daily, 1);
    EXPECT_EQ(reminders_->freeCoins, 0) << "no video ready";
    sdk_->SetReady(true);
    ASSERT_TRUE(ads_->IsRewardedAdReady());
    StartMenu();
    EXPECT_EQ(reminders_->daily, 2);
    EXPECT_EQ(reminders_->freeCoins, 1);
    // Without a notification back end nothing is scheduled, and nothing fails.
    engine_.DestroyImmediate(engine_.FindPath("Notifications"));
    // The destroyed object took the component behind reminders_ with it, so the counts can no
    // longer be read and the start itself is the check.
    EXPECT_NE(StartMenu(), nullptr);
}

TEST_F(MainSceneTest, PlayOpensTheLevelListWhateverTheStoredSelection) {
    WriteScene("LevelSelect");
    data_->SelectedTheme = 1;  // the locked desert, as after the first theme's last level
    // Plants a leftover request to open a theme's levels. OnPlayClick has to clear it itself,
    // since it is read again before another frame has run.
    LevelSelectRequest::SetOpenLevel(engine_, true);
    StartMenu()->OnPlayClick();
    EXPECT_FALSE(LevelSelectRequest::OpenLevel(engine_)) << "the list opens on the theme strip";
    EXPECT_TRUE(ReachesScene("LevelSelect"));
    EXPECT_EQ(audio_->PlayedCount("button"), 1);
}

TEST_F(MainSceneTest, ScreensThisBuildLacksSayTheyAreComingAndTheOthersOpen) {
    MainScene* menu = StartMenu();
    for (auto handler : {&MainScene::OnAchievementClicked, &MainScene::OnDailyRewardClicked,
                         &MainScene::OnShopClick, &MainScene::OnPlayClick}) {
        // Hidden before each handler, so a title read afterwards was put up by this handler and
        // not left by the one before.
        menu->popupMessage.Get()->SetActive(false);
        (menu->*handler)();
        EXPECT_EQ(MessageTitle(), "Coming Soon");
    }
    Frames(60);
    EXPECT_EQ(engine_.activeScene().name(), "Start");
    EXPECT_EQ(audio_->PlayedCount("button"), 4);
    WriteScene("Shop");
    StartMenu()->OnShopClick();
    EXPECT_TRUE(ReachesScene("Shop"));
}

TEST_F(MainSceneTest, ThePrivacyPolicyOpensInTheBrowser) {
    MainScene* menu = StartMenu();
    menu->privacyPolicyURL = "https://example.com/zarno/privacy";
    menu->OnPrivacyPolicyClicked();
    EXPECT_EQ(opener_.Opened(), std::vector<std::string>{"https://example.com/zarno/privacy"});
    EXPECT_EQ(audio_->PlayedCount("button"), 1);
}

TEST_F(MainSceneTest, TheSoundSwitchShowsTheStateOfTheSoundManager) {
    // The switch is built showing on, so turning the sound off beforehand proves that the menu
    // takes over the manager's state at its start.
    sound_->SetSoundOn(false);
    MainScene* menu = StartMenu();
    EXPECT_TRUE(Off(menu->soundToggle));
    EXPECT_FALSE(On(menu->soundToggle));
    menu->ToggleSound();
    EXPECT_TRUE(sound_->soundOn());
    EXPECT_TRUE(On(menu->soundToggle));
    EXPECT_FALSE(Off(menu->soundToggle));
}

TEST_F(MainSceneTest, HowToPlayTakesThePlaceOfTheSettingsAndLeadsBackThere) {
    // With a difficulty stored, start 1 brings up no popup of its own, so the first Escape goes to
    // how-to-play and the second to the settings.
    store_->SetInt("local_difficulty", 1);
    MainScene* menu = StartMenu();
    menu->OnSetingClick();
    menu->OnHowToPlayClick();
    EXPECT_TRUE(Shown(menu->popupHowToPlay));
    EXPECT_FALSE(Shown(menu->popupSetting));
    menu->OnEscape();
    EXPECT_FALSE(Shown(menu->popupHowToPlay));
    EXPECT_TRUE(Shown(menu->popupSetting));
    menu->OnEscape();
    EXPECT_FALSE(Shown(menu->popupSetting));
}

}  // namespace
}  // namespace Fendrik
