/*
 * Opens the level select scene on a made-up catalogue and checks which themes and levels can be
 * entered, what a tap stores, plays or reports, and how the level grid fits the screen. Progress,
 * selection and device size are set on objects that outlast a scene change, and then Open loads
 * the scene, which shows that state. Tests tap by calling the click handlers of cards and buttons
 * directly. Tapping an open theme fills the level panel, from which the buttons are read back; a
 * change made after opening is followed by another Open.
 */
#include <gtest/gtest.h>

#include "platform/cloud/CloudService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/LevelItem.h"
#include "screens/LevelSelectScene.h"
#include "screens/ScreenFixture.h"
#include "screens/ThemeItem.h"
#include "services/CloudStat.h"

namespace Fendrik {
namespace {

// The game's level select scene over a catalogue shaped like the game's: meadow (5 levels, open),
// desert (5, locked behind 10 stars), snow (5, locked behind 22) and candy (coming soon).
class LevelSelectTest : public Test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The manager must survive the scene change in Open, since tests prepare progress before
        // the screen exists.
        data_ = MakePersistentManager();
        // After the two names come the number of levels, the stars required, whether the theme is
        // coming soon and whether it starts locked.
        data_->themes = {
            Theme("Meadow", "meadow", 5, 0, false, false), Theme("Desert", "desert", 5, 10, false, true),
            Theme("Snow", "snow", 5, 22, false, true), Theme("Candy", "candy", 0, 40, true, true)};
        // The per-level records are made from the list above, so this has to follow it; Pass
        // writes to those records.
        data_->CreateLevelDatas();
    }
    void Open() {
        OpenScene("LevelSelect");
        screen_ = LevelSelectScene::Instance(engine_);
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_NE(screen_, nullptr);
    }
    // Earned stars on the first levels of the meadow: {3, 3, 1} passes three levels with 7 stars.
    void Pass(std::initializer_list<int> stars) {
        int i = 0;
        // Each call starts again at the first level and does not check the count, so at most five
        // values may be passed for the meadow.
        for (int s : stars) data_->themes[0].LevelDatas[static_cast<std::size_t>(i++)]->OnLevelPass(s);
    }
    void TapCard(const std::string& theme) {
        // The card objects carry the theme's lower-case name, which is why the same word works as
        // a path here and as the key for unlocking.
        At("Canvas/safe/strip/content/" + theme)->GetComponent<ThemeItem>()->OnClicked();
    }
    std::vector<LevelItem*> Buttons() {
        std::vector<LevelItem*> out;
        for (Zarno::GameObject* child : screen_->levelContainer.Get()->children()) {
            // A child marked for destruction can still be in the container; counting it would mix
            // buttons of an old list with those of the new one.
            if (!child->IsDestroying()) out.push_back(child->GetComponent<LevelItem>());
        }
        return out;
    }
    bool PanelShown() { return screen_->levelPanel.Get()->activeSelf(); }
    static std::string TextOf(const Zarno::ComponentRef<Zarno::Text>& label) { return label.Get()->text; }

    ZarnoDataManager* data_ = nullptr;
    LevelSelectScene* screen_ = nullptr;
};

TEST(LevelGridColumns, FiveAndSixColumnsNeedMoreThanTheirExactWidth) {
    // Cells of 160 with 30 between them: 5 columns need 920, 6 need 1110.
    struct Case {
        float width;
        int columns;
        int margin;
    };
    // With n columns the remainder is W - (160n + 30(n - 1)), cut to a whole number and halved.
    // For 920, four columns take 730 and leave 190, so 95 on each side; 886.15 leaves 156 and
    // gives 78. Four columns are kept even at 600, where the margin turns negative: (600 - 730) /
    // 2 = -65.
    for (const Case c : {Case{920.0f, 4, 95}, Case{920.5f, 5, 0}, Case{1080.0f, 5, 80}, Case{1110.0f, 5, 95},
                         Case{1111.0f, 6, 0}, Case{886.15f, 4, 78}, Case{600.0f, 4, -65}}) {
        const LevelSelectScene::GridColumns shape = LevelSelectScene::ColumnsFor(c.width, 160.0f, 30.0f);
        EXPECT_EQ(shape.columns, c.columns) << "W = " << c.width;
        EXPECT_EQ(LevelSelectScene::SideMargin(shape.remainder), c.margin) << "W = " << c.width;
    }
}

TEST_F(LevelSelectTest, AFreshInstallOpensTheFirstThemeWithOnlyItsFirstLevelPlayable) {
    Open();
    EXPECT_FALSE(PanelShown()) << "the screen opens on the theme strip";
    EXPECT_EQ(TextOf(screen_->starsText), "0");
    TapCard("meadow");
    Frames(1);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Played("button"), 1);
    // Five levels with three stars each make the 15.
    EXPECT_EQ(TextOf(screen_->levelStarsText), "0/15");
    EXPECT_EQ(TextOf(screen_->themeNameText), "Meadow");
    const std::vector<LevelItem*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->CanPlay, i == 0) << i;
        EXPECT_EQ(buttons[i]->OnFrame.Get()->activeSelf(), i == 0) << i;
        EXPECT_EQ(buttons[i]->lvTextOn.Get()->text, std::to_string(i + 1));
        EXPECT_FALSE(buttons[i]->star1.Get()->activeSelf());
    }
    // A level that cannot be played ignores the tap: no sound, no selection.
    buttons[1]->OnItemClicked();
    EXPECT_EQ(data_->SelectedLevel, 0);
    EXPECT_EQ(Played("button"), 1);
    // No load was started either, which the selection alone would not show: index 0 is also its
    // starting value.
    EXPECT_EQ(screen_->async, nullptr);
}

TEST_F(LevelSelectTest, LevelFourIsPlayableOnceLevelThreeIsPassedOrSkipped) {
    Zarno::LogCapture quiet;  // the level scenes need more than this engine has: their loads fail
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "passed");
        // The manager lives through both rounds, so the two stars level three earned in the first
        // would otherwise still be there in the second.
        data_->themes[0].LevelDatas[2]->ResetData();
        Pass({3, 1});
        // A skip marks the level passed and keeps the stars it had (none here).
        data_->themes[0].LevelDatas[2]->OnLevelPass(skipped ? 0 : 2);
        Open();
        TapCard("meadow");
        Frames(1);
        const std::vector<LevelItem*> buttons = Buttons();
        ASSERT_EQ(buttons.size(), 5u);
        EXPECT_TRUE(buttons[3]->CanPlay);
        EXPECT_TRUE(buttons[3]->OnFrame.Get()->activeSelf());
        EXPECT_FALSE(buttons[4]->CanPlay);
        EXPECT_TRUE(buttons[0]->star3.Get()->activeSelf());
        EXPECT_TRUE(buttons[0]->crown.Get()->activeSelf()) << "three stars earn the crown";
        EXPECT_TRUE(buttons[1]->star1.Get()->activeSelf());
        EXPECT_FALSE(buttons[1]->star2.Get()->activeSelf());
        EXPECT_FALSE(buttons[1]->crown.Get()->activeSelf());
        // Levels one and two bring 3 + 1 = 4 stars; a passed level three adds 2, a skipped one
        // nothing.
        EXPECT_EQ(TextOf(screen_->levelStarsText), skipped ? "4/15" : "6/15");
        // Level 4 starts: the selection is stored and its scene opens.
        buttons[3]->OnItemClicked();
        // Scene names count levels from 1 and the stored selection counts from 0, so level four is
        // "004" here and 3 below.
        EXPECT_EQ(screen_->async->name(), "Level_meadow_004");
        EXPECT_EQ(store_->GetInt("lastSelectTheme", -1), 0);
        EXPECT_EQ(store_->GetInt("LastSelectLevel", -1), 3);
        // Replaces the scene, so the next round does not start on top of this round's screen and
        // its requested level. The manager is persistent and stays.
        engine_.ResetScene("Between");
    }
}

TEST_F(LevelSelectTest, ALockedThemeUnlocksOnTheTapThatFindsItsStarsAndOpensOnTheNext) {
    // The fake address lets the test read the recorded events back from the service, which is
    // added before the component that reports to it.
    Zarno::CloudSettings fake;
    fake.address = "fake";
    auto* cloud = engine_.AddService(std::make_shared<Zarno::CloudService>(fake));
    engine_.BeginConstruction();
    engine_.CreateObject("Cloud")->AddComponent<CloudStat>();
    engine_.EndConstruction();
    // Open changes the scene twice in this test, and the reporting component has to be there for
    // the tap after the second time.
    engine_.MarkPersistent(engine_.FindPath("Cloud"));
    Pass({3, 3, 3});  // 9 of the desert's 10
    Open();
    TapCard("desert");
    EXPECT_EQ(Played("warning"), 1);
    EXPECT_TRUE(Shown("Canvas/popups/popup-message"));
    EXPECT_EQ(At("Canvas/popups/popup-message/frame/title")->GetComponent<Zarno::Text>()->text,
              "No Enough Stars");
    EXPECT_FALSE(data_->IsThemeUnlocked("desert"));
    At("Canvas/popups/popup-message")->SetActive(false);

    data_->themes[0].LevelDatas[3]->OnLevelPass(1);  // exactly 10
    // The scene is opened again so that the cards are set up with the new total of 9 + 1 = 10
    // stars.
    Open();
    EXPECT_TRUE(Shown("Canvas/safe/strip/content/desert/locked/pill"));
    EXPECT_FALSE(Shown("Canvas/safe/strip/content/desert/locked/veil"))
        << "enough stars: the picture is not dimmed";
    TapCard("desert");
    EXPECT_EQ(store_->GetInt("unlock_theme_desert", 0), 1);
    EXPECT_EQ(Played("unlock"), 1);
    const std::vector<Zarno::AnalyticsEvent> events = cloud->analytics().Recorded();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ns_game_unlock_theme");
    ASSERT_EQ(events[0].params.size(), 1u);
    EXPECT_EQ(events[0].params[0].name, "theme");
    EXPECT_EQ(std::get<std::string>(events[0].params[0].value), "desert") << "the card's name";
    EXPECT_FALSE(PanelShown()) << "the unlocking tap does not open the theme";
    // The unlocking tap must not move the selection either; it stays on the meadow until the theme
    // is really opened.
    EXPECT_EQ(data_->SelectedTheme, 0);
    Simulate(1.0);
    EXPECT_FALSE(Shown("Canvas/safe/strip/content/desert/locked"))
        << "the unlock animation takes the lock away";
    TapCard("desert");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(data_->SelectedTheme, 1);
    // The ten stars earned in the meadow do not count here: the label covers the opened theme
    // alone.
    EXPECT_EQ(TextOf(screen_->levelStarsText), "0/15");
    EXPECT_EQ(TextOf(screen_->themeNameText), "Desert");
    EXPECT_EQ(screen_->themeTitle.Get()->texture.path, "ui/themes/desert-header.svg");
}

TEST_F(LevelSelectTest, AComingSoonThemeOnlyWarns) {
    Pass({3, 3, 3, 3, 3});
    // With 15 stars earned and none required, a lack of stars cannot be the reason for the
    // refusal.
    data_->themes[3].requireStars = 0;
    Open();
    EXPECT_TRUE(Shown("Canvas/safe/strip/content/candy/coming"));
    EXPECT_FALSE(Shown("Canvas/safe/strip/content/candy/locked")) << "a coming-soon card shows no lock";
    TapCard("candy");
    EXPECT_EQ(Played("warning"), 1);
    // This is the difference from a theme with too few stars, which plays the same warning but
    // also opens the message.
    EXPECT_FALSE(Shown("Canvas/popups/popup-message"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(data_->IsThemeUnlocked("candy"));
}

TEST_F(LevelSelectTest, TheGridTakesItsColumnsFromTheScreensWidth) {
    struct Case {
        Zarno::Vec2 screen;
        int columns;
        int margin;
    };
    // The screen helper keeps 1920 rows up to 2:1 (a 3:4 tablet is 1440 units wide) and 1080 columns
    // beyond (a 20:9 phone). The tablet's 1440 comes out a hair below in single precision: the
    // truncation makes R 329, so the margins are 164.
    auto* device = engine_.AddService(std::make_shared<Zarno::DeviceInfo>());
    // At 1440 units seven columns would need 1300 and still fit, yet six are expected, so the grid
    // does not grow past six. Six take 1110 and leave the remainder of just under 330.
    for (const Case c : {Case{{1080, 1920}, 5, 80}, Case{{1080, 2340}, 5, 80}, Case{{1536, 2048}, 6, 164}}) {
        SCOPED_TRACE(c.screen.x);
        // The size is set before the scene opens, because the grid's columns and margins are
        // worked out from the screen it finds.
        device->Screen().SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Open();
        TapCard("meadow");
        const auto* grid = screen_->levelContainer.Get()->GetComponent<Zarno::GridLayout>();
        EXPECT_EQ(grid->constraintCount, c.columns);
        EXPECT_EQ(grid->padding.left, c.margin);
        EXPECT_EQ(grid->padding.right, c.margin);
        EXPECT_EQ(grid->padding.top, 35);
        EXPECT_EQ(grid->padding.bottom, 10);
        Frames(1);
        // The first column starts one margin in from the screen's left edge.
        const auto* first = Buttons()[0]->object().GetComponent<Zarno::RectTransform>();
        // The margin is in canvas units and the rectangle in pixels. On the tablet one unit is
        // 1536 / 1440 pixels, so 164 units come to about 175 pixels.
        EXPECT_NEAR(first->screenRect().min.x, static_cast<float>(c.margin) * first->pixelsPerUnit().x, 1.0f);
    }
}

TEST_F(LevelSelectTest, BackFromALevelOpensThatThemesListAboveTheUnsafeBottomBand) {
    Zarno::ScreenSettings phone;
    phone.width = 1080;
    phone.height = 2340;
    phone.safeAreaBottom = 34;
    engine_.AddService(std::make_shared<Zarno::DeviceInfo>(phone));
    Pass({2, 2, 2, 2});
    // Unlocked directly, since the 4 x 2 = 8 stars earned above would not reach the desert's 10.
    data_->UnlockTheme("desert");
    data_->SelectedTheme = 1;
    // The request is kept outside the screen, so it can be made before the scene exists; the
    // selected theme must be set by then too, as it decides which list appears.
    LevelSelectScene::SetOpenLevel(engine_, true);
    Open();
    EXPECT_TRUE(PanelShown()) << "the list of the theme just played, at once";
    EXPECT_EQ(TextOf(screen_->themeNameText), "Desert");
    EXPECT_EQ(TextOf(screen_->starsText2), "8");
    const auto* list = screen_->levelListView.Get()->GetComponent<Zarno::RectTransform>();
    // This phone is taller than 2:1, so its canvas is 1080 units on 1080 pixels and the inset
    // needs no scaling: 34 + 10 = 44.
    EXPECT_EQ(list->OffsetMin(), Zarno::Vec2(0.0f, 44.0f)) << "the inset of 34 and 10 more";
    // Back leaves the list for the strip; the main menu's play clears the request.
    screen_->OnBackClicked();
    EXPECT_FALSE(PanelShown());
    LevelSelectScene::SetOpenLevel(engine_, false);
    Open();
    EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace Fendrik
