/*
 * Plays levels of the first theme up to their end and checks what a win, a failure, a chest or a
 * bonus level does to the stored progress, the wallet, the dialogs and the reported events. A test
 * opens a level, then calls the scene's handlers as the goal, the borders and the buttons would,
 * and lets simulated time pass. Rewarded videos are driven by hand: a press asks for the video,
 * then the test rewards, closes or fails it through the fake network. Clearing recorded events or
 * sounds, or copying the wallet, just before a step isolates what that step adds. The later tests,
 * on revives, share these helpers through a derived fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/ZarnoEnemy.h"
#include "level/ChestResult.h"
#include "level/LevelPlayFixture.h"
#include "level/PickUpFlight.h"
#include "level/WinCelebration.h"
#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "level/ZarnoStar.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceInfo.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "screens/LevelSelectRequest.h"

namespace Fendrik {
namespace {

using Test::LevelPlayFixture;

// Object paths in the level scene. Shown() asks for an object that is active in the hierarchy, so
// a nested path such as the gem button counts as shown just when its revive group and the lose
// dialog are active too.
const char* const kSuccess = "Canvas/successDialog";
const char* const kLose = "Canvas/loseDialog";
const char* const kReviveGroup = "Canvas/loseDialog/frame/revive";
const char* const kReviveGem = "Canvas/loseDialog/frame/revive/gem";
const char* const kReviveVideo = "Canvas/loseDialog/frame/revive/video";
const char* const kSkip = "Canvas/loseDialog/frame/skip";
const char* const kChest = "Canvas/chestDialog";
const char* const kChestAmount = "Canvas/chestDialog/frame/amount";
const char* const kChestIcon = "Canvas/chestDialog/frame/icon";
const char* const kChestCollect = "Canvas/chestDialog/frame/collect";
const char* const kChestNoThanks = "Canvas/chestDialog/frame/noThanks";
const char* const kChestContinue = "Canvas/chestDialog/frame/continue";

class LevelOutcome : public LevelPlayFixture {
protected:
    // Level indexes start at 0 while scene names and messages count from 1: Play(2) opens
    // Level_meadow_003. The suffix goes behind the scene name, so Play(4, "_bonus") opens
    // Level_meadow_005_bonus with the fifth level still selected.
    LevelScene* Play(int levelIndex, const std::string& suffix = "") {
        LevelScene* level = Open(levelIndex, suffix);
        EXPECT_NE(level, nullptr);
        level->OnPlayButtonClicked();
        return level;
    }
    // A reference into the live progress data, so a test can plant earlier results through it as
    // well as read new ones. It looks in the first theme whatever theme is selected.
    LevelData& Record(int levelIndex) {
        return *data_->themes[0].LevelDatas[static_cast<size_t>(levelIndex)];
    }
    // The chest dialog after a win of the third level, as its continue button opens it.
    LevelScene* OpenChest() {
        LevelScene* level = Play(2);
        level->OnLevelSuccess();
        level->ShowChestScreen();
        return level;
    }
    // Seeds the engine's random source so that the chest's next draw is of the gem tier (16 to 20)
    // or of a coin tier.
    void SeedChestDraw(bool gem) {
        // Tries seeds 1, 2, 3 and so on with a throwaway generator until the first draw falls on
        // the wanted side of 16, then gives that seed to the engine. This holds for the very next
        // draw alone: call it straight before the step that rolls the chest, or another draw in
        // between shifts the sequence.
        for (std::uint64_t seed = 1;; ++seed) {
            Zarno::Random probe(seed);
            if ((probe.Range(0, 21) >= 16) == gem) {
                engine_.random().Seed(seed);
                return;
            }
        }
    }
    // The icon tells which currency the chest claims to pay, which the tests compare with the
    // currency that really grew.
    std::string ChestIcon() const { return At(kChestIcon)->GetComponent<Zarno::RawImage>()->texture.path; }
    bool ChestOpening() const {
        return At(kChest)->GetComponentInChildren<Zarno::ClipPlayer>()->IsPlaying(
            "result-success-chest-open-coin");
    }
    // The injected key takes effect when the input system runs, hence the frame after it.
    void PressEscape() {
        input_->InjectKey(Zarno::Key::Escape);
        Frames(1);
    }
};

// The record holds 3 stars from before and this attempt picks up 2. The stored count is the better
// of the two, while the dialog picks its clip by the attempt's own count.
TEST_F(LevelOutcome, AWinKeepsTheBestStarsAndShowsThisAttemptsClip) {
    Record(0).OnLevelPass(3);
    LevelScene* level = Play(0);
    level->PickUpStar();
    level->PickUpStar();
    level->OnLevelSuccess();
    EXPECT_EQ(Record(0).eatStars, 3) << "an earlier 3-star win stays";
    EXPECT_EQ(Record(0).status, LevelStatus::Passed);
    // The dialog waits for the hold to end; the extra 0.05 s steps past the boundary.
    Simulate(LevelScene::kWinHoldSeconds + 0.05);
    ASSERT_TRUE(Shown(kSuccess));
    auto* clips = At(kSuccess)->GetComponentInChildren<Zarno::ClipPlayer>();
    EXPECT_EQ(clips->defaultClip, "result-success-2star");
    Frames(2);
    EXPECT_TRUE(clips->IsPlaying("result-success-2star")) << "the star clip plays as the dialog opens";
    EXPECT_FALSE(level->gamePlaying);
}

// The win lands before the dialog: the level holds on the goal while the scene dims and confetti flies,
// but everything the win decides is done at once, so leaving during the hold counts as a win.
TEST_F(LevelOutcome, AWinHoldsOnTheGoalWithConfettiThenTheStarsLandEachWithAHigherChime) {
    engine_.AddService(std::make_shared<Zarno::DeviceInfo>());  // a 540 x 960 screen
    // Added before the level opens, so that the scene starts with a screen size and a UI system to
    // place the burst by. The other tests that ignore screen positions do without them.
    engine_.AddSystem(std::make_unique<Zarno::UiSystem>(engine_));
    LevelScene* level = Play(0);
    level->PickUpStar();
    level->PickUpStar();
    // Drops the events of opening and playing, so the exact list expected below holds just what
    // the win reports.
    cloud_->analytics().ClearRecorded();
    level->OnLevelSuccess();
    // The burst leaves from the goal's mouth as the camera sees it (canvas units: twice the pixels).
    const Zarno::Vec3 goal = engine_.FindFirst<Zarno::Camera>()->WorldToScreenPoint(
        engine_.FindWithTag("Goal").front()->position() + Zarno::Vec3(0, 1.2f, 0), 540, 960);
    const Zarno::GameObject* first = At("Canvas/celebration/confetti");
    ASSERT_NE(first, nullptr);
    // Read before a frame has run since the win, while the piece is still where it was launched.
    const Zarno::Vec2 from = first->GetComponent<Zarno::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(from.x, goal.x * 2.0f, 1.0f);
    EXPECT_NEAR(from.y, goal.y * 2.0f, 1.0f);
    EXPECT_EQ(Record(0).status, LevelStatus::Passed) << "stored at the moment of the win";
    EXPECT_EQ(Events("ns_game_end"), (std::vector<std::string>{"ns_game_end_level"}));
    EXPECT_FALSE(level->gamePlaying);
    WinCelebration* celebration = level->winCelebration.Get();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(Shown("Canvas/celebration/dim"));
    EXPECT_GT(celebration->PiecesInAir(), 50);
    // Stops 0.1 s short of the end of the hold. The 0.15 s below then crosses it by 0.05 s, so the
    // two steps pin the dialog's appearance to a narrow window.
    Simulate(LevelScene::kWinHoldSeconds - 0.1);
    EXPECT_FALSE(Shown(kSuccess)) << "still holding on the goal";
    EXPECT_NEAR(At("Canvas/celebration/dim")->GetComponent<Zarno::Image>()->color.a, celebration->dimAlpha,
                1e-4)
        << "faded in to the dialogs' own dimming";
    // Cleared just before the dialog opens, so the chimes gathered below come from its stars and
    // not from the pick-ups or the win.
    audio_->ClearPlayedSounds();
    Simulate(0.15);
    EXPECT_TRUE(Shown(kSuccess));
    EXPECT_FALSE(Shown("Canvas/celebration/dim")) << "the dialog's dim takes over";
    EXPECT_GT(celebration->PiecesInAir(), 0) << "confetti still falls over the dialog";

    Simulate(1.5);
    std::vector<std::string> chimes;
    for (const std::string& clip : Sounds()) {
        if (clip.rfind("star_chime_", 0) == 0) chimes.push_back(clip);
    }
    EXPECT_EQ(chimes, (std::vector<std::string>{"star_chime_1", "star_chime_2"}))
        << "one per earned star, rising";
    // With two stars earned, the lit images 1 and 2 have grown to full scale and the third stays
    // at scale 0. The empty outlines are shown behind all three, so a missing star still reads as
    // a gap.
    for (int i = 1; i <= 3; ++i) {
        const Zarno::GameObject* lit =
            At("Canvas/successDialog/frame/stars/star" + std::to_string(i) + "/lit");
        EXPECT_NEAR(lit->localScale().x, i <= 2 ? 1.0f : 0.0f, 1e-3) << "star " << i;
        EXPECT_TRUE(Shown("Canvas/successDialog/frame/stars/star" + std::to_string(i) + "/empty"));
    }
    // By now 3.55 s have passed since the hold ended: 0.05, 1.5 and 2.0.
    Simulate(2.0);
    EXPECT_FALSE(Shown("Canvas/celebration")) << "gone once the last piece has fallen";

    // Home during the hold: the attempt was won, so no unfinished report; and a chest opened from the
    // dialog's continue is not replaced by a success dialog still being held back.
    level = Play(2);
    level->OnLevelSuccess();
    cloud_->analytics().ClearRecorded();
    data_->SetMaxPassedLevel(0);
    level->OnHomeClicked();
    EXPECT_TRUE(Events("ns_game_end").empty());
    level = Play(2);
    level->OnLevelSuccess();
    // Pressed before the hold has ended, so the delayed success dialog is still pending when the
    // chest opens. Running past the hold then shows that the pending dialog was dropped.
    level->OnSuccessContinueClicked();
    ASSERT_TRUE(Shown(kChest));
    Simulate(LevelScene::kWinHoldSeconds + 0.2);
    EXPECT_TRUE(Shown(kChest));
    EXPECT_FALSE(Shown(kSuccess));
}

// In every level of the theme the goal lies up the screen: a drag up pushes the ball along the
// ground toward it, and a flick lifts it and sends it on.
TEST_F(LevelOutcome, ADragUpPushesTheBallTowardTheGoalAndAFlickLiftsIt) {
    for (int levelIndex = 0; levelIndex < 5; ++levelIndex) {
        Play(levelIndex);
        Frames(30);  // the ball settles on the ground
        auto* body = Ball()->object().GetComponent<Zarno::RigidBody>();
        const Zarno::Vec3 goal = engine_.FindFirst<ZarnoGoal>()->object().position();
        // Heights are left out, so a dot product with this unit vector gives the ball's speed
        // along the ground toward the goal.
        const Zarno::Vec3 toGoal =
            glm::normalize(Zarno::Vec3(goal.x, 0, goal.z) -
                           Zarno::Vec3(Ball()->object().position().x, 0, Ball()->object().position().z));
        // One queued entry feeds one frame. The finger moves up 30 pixels in a single frame here,
        // which counts as a push; the later steps of 40 and 60 pixels that end with the release
        // make the flick.
        input_->QueueFrame({{Zarno::TouchPhase::Began, {270, 300}, 0}});
        input_->QueueFrame({{Zarno::TouchPhase::Moved, {270, 330}, 0}});
        Frames(2);
        const Zarno::Vec3 pushed = body->Velocity();
        EXPECT_GT(glm::dot(pushed, toGoal), 0.3f) << "level " << levelIndex + 1;
        EXPECT_LT(std::abs(pushed.y), 0.1f) << "a push stays on the ground, level " << levelIndex + 1;
        EXPECT_EQ(Ball()->status, ZarnoPlayer::Status::ROLLING);
        input_->QueueFrame({{Zarno::TouchPhase::Moved, {270, 370}, 0}});
        input_->QueueFrame({{Zarno::TouchPhase::Ended, {270, 430}, 0}});
        Frames(2);
        const Zarno::Vec3 kicked = body->Velocity();
        EXPECT_GT(kicked.y, 1.0f) << "a flick lifts the ball, level " << levelIndex + 1;
        // Compared with the push and not with a fixed speed: the flick must add more than 1 to the
        // speed toward the goal, besides lifting the ball.
        EXPECT_GT(glm::dot(kicked, toGoal), glm::dot(pushed, toGoal) + 1.0f) << "level " << levelIndex + 1;
        EXPECT_EQ(Ball()->status, ZarnoPlayer::Status::FLYING);
    }
}

TEST_F(LevelOutcome, TheCameraFollowsTheSpawnedBallNotTheScenesPlaceholder) {
    engine_.LoadScene("Level_meadow_001");
    Frames(1);  // the switch: the level swaps its ball in
    engine_.BeginConstruction();
    // Created after the ball has been swapped in, so the player this enemy ends up with has to be
    // the spawned ball.
    auto* monster = engine_.CreateObject("monster")->AddComponent<ZarnoEnemy>();
    engine_.EndConstruction();
    Frames(1);
    auto* follow = engine_.FindFirst<ZarnoPlayerFollow>();
    ASSERT_NE(Ball(), nullptr);
    EXPECT_EQ(follow->PlayerTransform.Get(), &Ball()->object());
    EXPECT_EQ(monster->Player.Get(), Ball());
    // The camera is compared with its own earlier position, so the distance it keeps from the ball
    // does not matter here.
    const Zarno::Vec3 before = follow->object().position();
    Ball()->object().GetComponent<Zarno::RigidBody>()->SetPosition({0, 0.5f, 5});
    Frames(30);
    EXPECT_GT(follow->object().position().z, before.z + 5.0f);
}

// Pick-ups do not ask whether the level is played: a ball rolling on through a coin after the goal
// still collects and is paid it; a star then shows in the HUD, but the win stored the stars it had.
TEST_F(LevelOutcome, PickUpsAfterTheGoalAreCollectedButTheWinKeepsItsStars) {
    LevelScene* level = Play(1);
    auto* body = Ball()->object().GetComponent<Zarno::RigidBody>();
    // Puts the ball on the pick-up and takes away its speed, so it rests there while the following
    // frames let the physics notice the contact.
    auto rollOnto = [&](Zarno::Component* pickUp) {
        body->SetPosition(pickUp->object().position());
        body->SetVelocity(Zarno::Vec3(0.0f));
        Frames(3);
    };
    const std::vector<ZarnoStar*> stars = engine_.FindAll<ZarnoStar>();
    const std::vector<ZarnoCoin*> coins = engine_.FindAll<ZarnoCoin>();
    ASSERT_GE(stars.size(), 2u);
    ASSERT_GE(coins.size(), 2u);
    // One star before the win and one after it: the HUD goes on to 2/3 while the record must stay
    // at 1.
    rollOnto(stars[0]);
    level->OnLevelSuccess();
    // Copied after the win, so that whatever the win itself may have paid is not mistaken for the
    // coin's value.
    const int wallet = data_->coins;
    rollOnto(stars[1]);
    rollOnto(coins[1]);
    EXPECT_EQ(level->currentStars, 2);
    EXPECT_EQ(TextOf("Canvas/safe/hud/stars/count"), "2/3");
    // The record keeps the indexes of collected coins, not their number, so the test looks for
    // this coin's own index.
    const int index = coins[1]->index;
    const std::vector<int>& collected = Record(1).eatCoinsSet;
    EXPECT_NE(std::find(collected.begin(), collected.end(), index), collected.end())
        << "a coin after the goal is still collected";
    EXPECT_GE(data_->coins, wallet + 1) << "and credited";
    EXPECT_EQ(Record(1).eatStars, 1) << "the win stored the one star it had";
}

// The cap is applied at the win and not at the pick-up: the count runs to 4 in the HUD, then the
// win lowers the attempt's count to 3 and stores that.
TEST_F(LevelOutcome, FourStarsShowFourOfThreeAndCountAsThree) {
    LevelScene* level = Play(1);
    for (int i = 0; i < 4; ++i) level->PickUpStar();
    EXPECT_EQ(TextOf("Canvas/safe/hud/stars/count"), "4/3");
    level->OnLevelSuccess();
    EXPECT_EQ(level->currentStars, 3);
    EXPECT_EQ(Record(1).eatStars, 3);
}

// The level's coins read as progress (a bar under the count), the wallet's as a plain amount.
TEST_F(LevelOutcome, TheHudCoinBarShowsTheShareOfTheLevelsCoinsPickedUp) {
    const char* const bar = "Canvas/safe/hud/coins/track/fill";
    LevelScene* level = Play(0);
    auto fill = [&] { return At(bar)->GetComponent<Zarno::Image>()->fillAmount; };
    EXPECT_EQ(TextOf("Canvas/safe/hud/coins/count"), "0/4");
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    // One of the level's four coins: 1 / 4 fills a quarter of the bar.
    level->PickUpCoin(1, 1);
    EXPECT_EQ(TextOf("Canvas/safe/hud/coins/count"), "1/4");
    EXPECT_FLOAT_EQ(fill(), 0.25f);
    // Every coin collected on earlier attempts: nothing is left to pick up, and the bar reads full.
    Record(0).eatCoinsSet = {0, 1, 2, 3};
    Play(0);
    EXPECT_EQ(TextOf("Canvas/safe/hud/coins/count"), "0/0");
    EXPECT_FLOAT_EQ(fill(), 1.0f);
}

// A level's overall number is 40 for each theme before it plus its place in its own theme. The
// fifth level of the second theme is 40 + 5 = 45, which beats 44 but neither 45 nor 60. The event
// goes out just when the stored maximum rises.
TEST_F(LevelOutcome, TheHighestPassedLevelIsCountedAcrossThemesInBlocksOfForty) {
    struct Case {
        int before;
        int after;
        bool reported;
    };
    for (const Case& c : {Case{44, 45, true}, Case{45, 45, false}, Case{60, 60, false}}) {
        data_->SetMaxPassedLevel(c.before);
        LevelScene* level = Play(4);
        // Switched after the scene has opened, so that opening still works on the first theme
        // while the win counts by the second.
        data_->SelectedTheme = 1;  // the 5th level of the second theme
        data_->SelectedLevel = 4;
        cloud_->analytics().ClearRecorded();
        level->OnLevelSuccess();
        EXPECT_EQ(data_->MaxPassedLevel(), c.after) << c.before;
        EXPECT_EQ(Events("ns_game_highest").size(), c.reported ? 1u : 0u) << c.before;
        // Opening a level sets the selected level but not the theme, so the next round would
        // otherwise start in the second theme.
        data_->SelectedTheme = 0;
    }
}

TEST_F(LevelOutcome, NextLevelAtTheEndOfAThemeSelectsTheLockedThemeAndOpensTheLevelSelect) {
    // The fifth level is the last of its theme, so the next one is the first level of the
    // following theme.
    LevelScene* level = Play(4);
    level->GotoNextLevel();
    EXPECT_EQ(data_->SelectedTheme, 1);
    EXPECT_EQ(data_->SelectedLevel, 0);
    // Reads the value back from the reopened store, which shows that the selection was written out
    // and not just changed in memory.
    EXPECT_EQ(Reopen()->GetInt("lastSelectTheme", -1), 1) << "stored as the last selection";
    EXPECT_EQ(Requested(level), "LevelSelect");
    EXPECT_FALSE(LevelSelectRequest::OpenLevel(engine_));

    // The last theme: the selection stays.
    data_->themes.resize(1);
    data_->SelectedTheme = 0;
    level = Play(4);
    level->GotoNextLevel();
    EXPECT_EQ(data_->SelectedTheme, 0);
    EXPECT_EQ(data_->SelectedLevel, 4);
    EXPECT_EQ(Requested(level), "LevelSelect");
}

TEST_F(LevelOutcome, ContinueLeadsToTheFirstChestTheBonusLevelOrTheNextLevel) {
    LevelScene* level = Play(2);
    level->OnLevelSuccess();
    level->OnSuccessContinueClicked();
    EXPECT_TRUE(Shown(kChest)) << "the third level shows the first chest for sure";
    EXPECT_FALSE(Shown(kSuccess));
    EXPECT_EQ(Events("ns_game_chest").back(), CloudStat::EVENT_NS_GAME_CHEST_PROMPT);

    level = Play(4);
    level->OnLevelSuccess();
    level->OnSuccessContinueClicked();
    EXPECT_EQ(Requested(level), "Level_meadow_005_bonus");
    EXPECT_TRUE(data_->IsBonusLevelPlayed("Level_meadow_005_bonus"))
        << "played from the moment it is entered";

    // Whether a later level offers a chest is left to chance, so a single pass would prove little.
    // Twenty in a row on the second level must go straight to the third.
    for (int i = 0; i < 20; ++i) {  // the first two levels never show a chest
        level = Play(1);
        level->OnLevelSuccess();
        level->OnSuccessContinueClicked();
        ASSERT_EQ(Requested(level), "Level_meadow_003");
    }
}

// Each row gives the draw, the level number and the chance in percent. The draws sit on both sides
// of the tier edges: 3 and 4, 11 and 12, 15 and 16. For coins the amount grows as the chance
// shrinks: a draw of 12 at level 7 is worth 12 unscaled, 12 * 100 / 40 = 30 at chance 40, and 60
// at chance 20. At level 9 a type is still picked but the amount is 0.
TEST_F(LevelOutcome, ChestAmountsFollowTheTablesAndTheChance) {
    struct Case {
        int a, levelNo, chance;
        ChestType type;
        int num;
    };
    for (const Case& c : {
             Case{0, 7, 20, ChestType::coin1, 15},
             Case{3, 7, 20, ChestType::coin1, 15},
             Case{4, 7, 20, ChestType::coin2, 30},
             Case{11, 7, 20, ChestType::coin3, 45},
             Case{15, 7, 20, ChestType::coin4, 60},
             Case{16, 7, 20, ChestType::gem, 1},
             Case{20, 7, 20, ChestType::gem, 1},
             Case{0, 9, 20, ChestType::coin1, 0},
             Case{20, 9, 20, ChestType::gem, 0},
             Case{12, 7, 0, ChestType::coin4, 12},  // chance 0: unscaled
             Case{12, 7, 40, ChestType::coin4, 30},
             Case{5, 250, 20, ChestType::coin2, 5},
             Case{18, 250, 20, ChestType::gem, 1},
             Case{19, 198, 20, ChestType::gem, 60},
         }) {
        const ChestResult r = ChestResult::Roll(c.a, c.levelNo, c.chance);
        EXPECT_EQ(r.chestType, c.type) << c.a << " at " << c.levelNo;
        EXPECT_EQ(r.num, c.num) << c.a << " at " << c.levelNo << " chance " << c.chance;
    }
}

TEST_F(LevelOutcome, AChestOpenedByVideoPaysWhatItShows) {
    LevelScene* level = Play(2);
    level->OnLevelSuccess();
    level->OnSuccessContinueClicked();
    // A press without a ready video must leave the first-chest flag unset and the buttons in
    // place, so the player can still collect or decline.
    level->OnCollectChestBoxClicked();
    EXPECT_FALSE(data_->IsFirstChestShow()) << "no video ready: nothing happens";
    EXPECT_TRUE(Shown(kChestNoThanks));

    sdk_->SetReady(true);
    const int coins = data_->coins;
    const int gems = data_->gems;
    level->OnCollectChestBoxClicked();
    EXPECT_TRUE(data_->IsFirstChestShow());
    EXPECT_FALSE(Shown(kChestNoThanks));
    EXPECT_FALSE(Shown(kChestCollect));
    sdk_->Reward();
    // Readiness is taken away before the close, so the video that follows is not ready at once and
    // its failure can be played out further down.
    sdk_->SetReady(false);
    sdk_->Close();
    const std::string amount = TextOf(kChestAmount);
    const int shown = std::stoi(amount);
    const bool gem = ChestIcon() == "ui/icons/gem.svg";
    EXPECT_EQ(data_->coins - coins, gem ? 0 : shown) << "paid in the currency the icon shows";
    EXPECT_EQ(data_->gems - gems, gem ? shown : 0);
    // The draw is not seeded here, so the check accepts each amount the third level can give
    // instead of one fixed value.
    EXPECT_TRUE(shown == 1 || shown == 5 || shown == 10 || shown == 15 || shown == 20) << shown;
    // The wallet bar in the HUD catches up with the data on the next frame.
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/safe/hud/wallet/coins/count"), std::to_string(data_->coins))
        << "the bar follows";
    EXPECT_EQ(TextOf("Canvas/safe/hud/wallet/gems/count"), std::to_string(data_->gems));
    EXPECT_FALSE(Shown(kChestContinue));
    Simulate(3.2);  // the opening clip, then 2 s, then the follow-up brings the continue button
    EXPECT_TRUE(Shown(kChestContinue));

    // The video after the chest's fails to load: that is no concern of the paid chest.
    const int paidCoins = data_->coins;
    const int paidGems = data_->gems;
    ASSERT_TRUE(sdk_->Fail());
    EXPECT_EQ(TextOf(kChestAmount), amount);
    EXPECT_EQ(data_->coins, paidCoins);
    EXPECT_EQ(data_->gems, paidGems);
    EXPECT_FALSE(ChestOpening()) << "the opening does not play again";
    EXPECT_TRUE(Shown(kChestContinue));
    level->OnChestContinueClicked();
    EXPECT_EQ(Requested(level), "Level_meadow_004");
}

TEST_F(LevelOutcome, AChestPaysInTheCurrencyItsIconShows) {
    sdk_->SetReady(true);
    struct Case {
        bool gemDraw;
        const char* icon;
    };
    for (const Case& c : {Case{false, "ui/icons/coin.svg"}, Case{true, "ui/icons/gem.svg"}}) {
        LevelScene* level = OpenChest();
        const int coins = data_->coins;
        const int gems = data_->gems;
        level->OnCollectChestBoxClicked();
        // Seeded after the press and right before the reward, because the chest is rolled once its
        // video has paid. Seeding earlier would leave room for other draws in between.
        SeedChestDraw(c.gemDraw);
        sdk_->Reward();
        sdk_->Close();
        const int shown = std::stoi(TextOf(kChestAmount));
        EXPECT_GT(shown, 0) << c.icon;
        EXPECT_EQ(ChestIcon(), c.icon);
        EXPECT_EQ(data_->coins - coins, c.gemDraw ? 0 : shown) << c.icon;
        EXPECT_EQ(data_->gems - gems, c.gemDraw ? shown : 0) << c.icon;
    }
}

// Both unpaid endings have to undo the press: the buttons return, no amount appears and the wallet
// stays as it was. What the press does keep is the first-chest flag. The second half of each round
// proves that the chest is still usable, as a new video then pays normally.
TEST_F(LevelOutcome, AChestVideoThatEndsUnpaidOffersTheChestAgain) {
    sdk_->SetReady(true);
    struct Case {
        const char* how;
        bool failsToPlay;
    };
    for (const Case& c : {Case{"closed early", false}, Case{"failed to play", true}}) {
        LevelScene* level = OpenChest();
        // Taken once the chest is open, so that coins from the win do not count as chest pay.
        const int coins = data_->coins;
        const int gems = data_->gems;
        level->OnCollectChestBoxClicked();
        ASSERT_FALSE(Shown(kChestCollect)) << c.how;
        ASSERT_TRUE(c.failsToPlay ? sdk_->Fail() : sdk_->Close()) << c.how;
        EXPECT_TRUE(Shown(kChestCollect)) << c.how << ": the buttons come back";
        EXPECT_TRUE(Shown(kChestNoThanks)) << c.how;
        EXPECT_EQ(TextOf(kChestAmount), "") << c.how << ": the chest stays shut";
        EXPECT_FALSE(ChestOpening()) << c.how;
        EXPECT_EQ(data_->coins, coins) << c.how;
        EXPECT_EQ(data_->gems, gems) << c.how;
        EXPECT_TRUE(data_->IsFirstChestShow()) << "the press counts the first chest as shown";

        // After an early close nothing is showing and this does nothing. After a failure the fake
        // still shows the video, which has to go before the next one can be asked for.
        if (sdk_->showing()) sdk_->Close();  // a video that failed to play is closed after all
        level->OnCollectChestBoxClicked();   // collect again: the next video pays
        sdk_->Reward();
        sdk_->Close();
        EXPECT_NE(TextOf(kChestAmount), "") << c.how;
        EXPECT_FALSE(Shown(kChestCollect)) << c.how;
        // The draw may land on coins or gems, so the sum of both is compared: it moves whichever
        // currency was paid.
        EXPECT_NE(data_->coins + data_->gems, coins + gems) << c.how;
    }
}

// Escape follows the dialog's state. With the offer up it acts as the decline button, during the
// video and the opening it does nothing, and once the continue button is there it presses that.
TEST_F(LevelOutcome, EscapeOnTheChestDialogPressesTheWayOutItShows) {
    LevelScene* level = OpenChest();
    PressEscape();
    EXPECT_EQ(Requested(level), "Level_meadow_004") << "a chest on offer: Escape declines it";

    sdk_->SetReady(true);
    level = OpenChest();
    level->OnCollectChestBoxClicked();
    PressEscape();
    EXPECT_EQ(Requested(level), "") << "not while the chest video plays";
    sdk_->Reward();
    sdk_->Close();
    PressEscape();
    EXPECT_EQ(Requested(level), "") << "nor while the chest opens";
    EXPECT_TRUE(Shown(kChest));
    // Lets the opening clip and the wait after it run out, which brings up the continue button.
    Simulate(3.2);
    ASSERT_TRUE(Shown(kChestContinue));
    PressEscape();
    EXPECT_EQ(Requested(level), "Level_meadow_004") << "an open chest: Escape continues";
}

TEST_F(LevelOutcome, TheBonusLevelPaysItsCoinsAndAVideoDoublesThem) {
    LevelScene* level = Play(4, "_bonus");
    ASSERT_TRUE(level->isBonusLevel);
    const int coins = data_->coins;
    // Set directly instead of collecting, so the payout is a known number that the text can be
    // checked against.
    level->currentCoins = 37;
    level->OnLevelFail();  // over a border pays exactly as the goal does
    EXPECT_TRUE(Shown("Canvas/bonusLevelComplete"));
    EXPECT_FALSE(Shown(kLose)) << "no revive in a bonus level";
    EXPECT_EQ(TextOf("Canvas/bonusLevelComplete/frame/coins"), "37");
    EXPECT_EQ(data_->coins, coins + 37);
    EXPECT_EQ(Events("ns_game_bonus").back(), CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_PROMPT);

    level->OnBonusLevelCollectClicked();  // no video ready: nothing changes
    EXPECT_TRUE(Shown("Canvas/bonusLevelComplete/frame/noThanks"));
    EXPECT_EQ(data_->coins, coins + 37);

    sdk_->SetReady(true);
    // The press itself swaps the decline button for the continue button, before the video has
    // paid.
    level->OnBonusLevelCollectClicked();
    EXPECT_FALSE(Shown("Canvas/bonusLevelComplete/frame/noThanks"));
    EXPECT_TRUE(Shown("Canvas/bonusLevelComplete/frame/continue"));
    sdk_->Reward();
    sdk_->Close();
    EXPECT_EQ(TextOf("Canvas/bonusLevelComplete/frame/coins"), "2 x 37");
    // The first 37 were paid when the dialog opened and the video adds another 37, so the wallet
    // is up by 74 and not by 37 + 74.
    EXPECT_EQ(data_->coins, coins + 74);
    level->OnChestContinueClicked();
    EXPECT_EQ(Requested(level), "LevelSelect") << "the level after the fifth: the next theme is locked";
}

TEST_F(LevelOutcome, APickedUpCoinFliesFromWhereItWasOnScreenToTheCounter) {
    engine_.AddService(std::make_shared<Zarno::DeviceInfo>());
    auto* ui = engine_.AddSystem(std::make_unique<Zarno::UiSystem>(engine_));
    LevelScene* level = Play(0);
    Zarno::GameObject* coin = engine_.FindWithTag("Coin").front();
    // Worked out before the pick-up, while the coin is still in its place. It is in screen pixels,
    // like the icon's screen rectangle below, so the two compare without the factor of two that
    // canvas positions need.
    const Zarno::Vec3 where =
        engine_.FindFirst<Zarno::Camera>()->WorldToScreenPoint(coin->position(), 540, 960);
    auto* body = Ball()->object().GetComponent<Zarno::RigidBody>();
    body->SetPosition(coin->position());
    body->SetVelocity(Zarno::Vec3(0.0f));
    Frames(2);
    ASSERT_EQ(level->currentCoins, 1);
    auto* flights = engine_.FindFirst<PickUpFlight>();
    ASSERT_EQ(flights->FlightsInAir(), 1);
    // The icon was put into the HUD during the last frames. Its screen rectangle comes from the
    // layout, so that is rebuilt before the rectangle is read.
    ui->RebuildLayout();
    Zarno::GameObject* icon = At("Canvas/safe/hud/flyingCoin");
    ASSERT_NE(icon, nullptr);
    const Zarno::Vec2 start = icon->GetComponent<Zarno::RectTransform>()->screenRect().center();
    EXPECT_LT(glm::distance(start, Zarno::Vec2(where.x, where.y)), 12.0f) << "it leaves from the coin";
    Simulate(0.7);
    EXPECT_EQ(flights->FlightsInAir(), 0);
    EXPECT_EQ(At("Canvas/safe/hud/flyingCoin"), nullptr) << "and is gone at the counter";
}

// A separate fixture gives the revive tests their own suite name. The tests of the base class are
// not run again for it.
class Revive : public LevelOutcome {
protected:
    // Sets the ball down without speed and gives the physics three frames to report what it
    // touches, so a goal or coin that does not react has really been ignored.
    void MoveBallTo(const Zarno::Vec3& at) {
        auto* body = Ball()->object().GetComponent<Zarno::RigidBody>();
        body->SetPosition(at);
        body->SetVelocity(Zarno::Vec3(0.0f));
        Frames(3);
    }
};

TEST_F(Revive, DuringTheGracePeriodNothingEndsTheLevelOrIsCollectedAndMonstersStandStill) {
    // Enough gems to pay for the revive, as no video is ready in this test.
    data_->UpdateGems(5);
    LevelScene* level = Play(0);
    engine_.BeginConstruction();
    auto* monster = engine_.CreateObject("monster")->AddComponent<ZarnoEnemy>();
    engine_.EndConstruction();
    const Zarno::Vec3 start = Ball()->object().position();
    const Zarno::Vec3 goal = engine_.FindWithTag("Goal").front()->position();
    Zarno::GameObject* coin = engine_.FindWithTag("Coin").front();
    level->OnLevelFail();
    EXPECT_TRUE(monster->isFreezed) << "the lose dialog freezes the monsters";
    level->OnReviveClicked();
    ASSERT_TRUE(Ball()->isReviving());
    // Set by hand to something other than idle, so that the return to STAY after the grace period
    // can be seen.
    monster->status = ZarnoEnemy::Status::GOOUT;

    MoveBallTo(coin->position());
    EXPECT_TRUE(coin->activeSelf()) << "a reviving ball collects nothing";
    EXPECT_EQ(level->currentCoins, 0);
    MoveBallTo(goal);
    EXPECT_FALSE(Shown(kSuccess)) << "nor wins";
    EXPECT_TRUE(level->gamePlaying);
    EXPECT_TRUE(monster->isFreezed);

    // Takes the ball off the goal before the grace period runs out, so the win further down comes
    // from a fresh contact.
    MoveBallTo(start);
    Simulate(3.0);
    EXPECT_FALSE(Ball()->isReviving());
    EXPECT_FALSE(monster->isFreezed);
    EXPECT_EQ(monster->status, ZarnoEnemy::Status::STAY) << "monsters restart from idle";
    MoveBallTo(goal);
    EXPECT_FALSE(level->gamePlaying) << "after the grace period the goal wins";
    Simulate(LevelScene::kWinHoldSeconds + 0.05);
    EXPECT_TRUE(Shown(kSuccess));
}

TEST_F(Revive, TheGemPriceNeedsMoreGemsThanItCosts) {
    // UpdateGems adds a difference: adding 1 minus the current amount leaves exactly one gem,
    // whatever the progress started with.
    data_->UpdateGems(1 - data_->gems);
    LevelScene* level = Play(0);
    level->OnLevelFail();
    EXPECT_TRUE(Shown(kReviveGem));
    EXPECT_FALSE(Shown(kReviveVideo));
    EXPECT_FALSE(Shown(kSkip));
    EXPECT_EQ(TextOf("Canvas/loseDialog/frame/revive/gem/price"), "1");
    audio_->ClearPlayedSounds();
    level->OnReviveClicked();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"warning"}));
    EXPECT_TRUE(Shown(kLose));
    EXPECT_EQ(data_->gems, 1);

    // Now there are 2 gems against a price of 1, so the same press goes through and leaves 1.
    data_->UpdateGems(1);
    level->OnReviveClicked();
    EXPECT_EQ(data_->gems, 1);
    EXPECT_FALSE(Shown(kLose));
    EXPECT_TRUE(level->gamePlaying);
    EXPECT_EQ(level->reviveCount, 1);
    ASSERT_NE(Ball(), nullptr);
    EXPECT_TRUE(Ball()->isReviving());
}

TEST_F(Revive, TheThirdFailureOfAnAttemptOffersOnlyTheSkip) {
    // Ten gems pay for far more than two revives, so it is the count of revives and not the wallet
    // that ends the offers.
    data_->UpdateGems(10);
    LevelScene* level = Play(0);
    for (int i = 0; i < 2; ++i) {
        level->OnLevelFail();
        ASSERT_TRUE(Shown(kReviveGroup)) << i;
        level->OnReviveClicked();
    }
    level->OnLevelFail();
    EXPECT_FALSE(Shown(kReviveGroup));
    EXPECT_TRUE(Shown(kSkip));
    const int gems = data_->gems;
    // The button is hidden by now. Calling its handler anyway shows that the limit is also kept
    // there: it logs and charges nothing.
    level->OnReviveClicked();
    EXPECT_TRUE(log_.Contains("OnReviveClicked already revived many times, reviveCount=2"));
    EXPECT_EQ(data_->gems, gems);
}

TEST_F(Revive, VideoRevivesAreLimitedPerRun) {
    sdk_->SetReady(true);
    LevelScene* level = Play(0);
    level->OnLevelFail();
    EXPECT_TRUE(Shown(kReviveVideo));
    EXPECT_FALSE(Shown(kReviveGem));
    level->OnReviveClicked();
    sdk_->Reward();
    sdk_->Close();
    EXPECT_EQ(data_->ReviveRewarded, 1);
    EXPECT_TRUE(level->gamePlaying);
    EXPECT_TRUE(log_.Contains("Rewarded Revive"));

    // Puts the count at the limit directly instead of playing three videos. It lives in the
    // progress data, so opening the level again does not reset it.
    data_->ReviveRewarded = 3;
    // A video is ready, so the switch to gems can come just from the count.
    sdk_->SetReady(true);
    level = Play(0);
    level->OnLevelFail();
    EXPECT_TRUE(Shown(kReviveGem)) << "the fourth offer of the run asks for gems";
    EXPECT_FALSE(Shown(kReviveVideo));
}

TEST_F(Revive, TheOfferRunsOutAfterFourSeconds) {
    LevelScene* level = Play(0);
    level->OnLevelFail();
    auto* counter = At("Canvas/loseDialog/frame/revive/timer")->GetComponent<Zarno::Image>();
    // Steps to either side of the four seconds: 3.9 s, then 4.1 s in total.
    Simulate(3.9);
    EXPECT_TRUE(Shown(kReviveGroup));
    EXPECT_LT(counter->fillAmount, 1.0f);
    Simulate(0.2);
    EXPECT_FALSE(Shown(kReviveGroup));
    EXPECT_TRUE(Shown(kSkip));
    EXPECT_FLOAT_EQ(counter->fillAmount, 1.0f);
}

// The first offer opens at 0 s, is taken at 1 s, and the second opens at 2 s. The first countdown
// would run out at 4 s, two seconds into the second offer. At 3.5 s into the second offer (0.9 +
// 2.6) it must still stand, and at 4.1 s it must be gone.
TEST_F(Revive, ASecondOfferRightAfterARevivePutsUpItsOwnFourSecondsFromAnEmptyRing) {
    data_->UpdateGems(5);
    LevelScene* level = Play(0);
    level->OnLevelFail();
    Simulate(1.0);
    level->OnReviveClicked();
    Simulate(1.0);
    auto* counter = At("Canvas/loseDialog/frame/revive/timer")->GetComponent<Zarno::Image>();
    ASSERT_GT(counter->fillAmount, 0.0f) << "the first countdown fills on";
    level->OnLevelFail();  // the first countdown has two seconds left
    EXPECT_FLOAT_EQ(counter->fillAmount, 0.0f) << "the new ring starts empty";
    Simulate(0.9);
    EXPECT_FLOAT_EQ(counter->fillAmount, 0.0f) << "and stays so for its first second";
    Simulate(2.6);
    EXPECT_TRUE(Shown(kReviveGroup)) << "not cut short by the first offer's countdown";
    Simulate(0.6);
    EXPECT_FALSE(Shown(kReviveGroup));
    EXPECT_TRUE(Shown(kSkip));
}

TEST_F(Revive, SkippingAnUnplayedLevelPassesItWithNoStars) {
    LevelScene* level = Play(0);
    level->OnLevelFail();
    // Without a ready video the skip must not touch the record, so the status is checked before
    // the same press is tried again with one.
    level->OnSkipClicked();  // no video: nothing at all
    EXPECT_EQ(Record(0).status, LevelStatus::Notpass);
    sdk_->SetReady(true);
    level->OnSkipClicked();
    sdk_->Reward();
    sdk_->Close();
    // The skip marks the level as passed so that play can go on, but it earns no stars and leaves
    // the highest passed level alone. The selection moves to the second level, whose scene is then
    // requested.
    EXPECT_EQ(Record(0).status, LevelStatus::Passed);
    EXPECT_EQ(Record(0).eatStars, 0);
    EXPECT_EQ(data_->MaxPassedLevel(), 0) << "a skip is no pass";
    EXPECT_EQ(data_->SelectedLevel, 1);
    EXPECT_EQ(Requested(level), "Level_meadow_002");
    const auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), CloudStat::EVENT_NS_GAME_SKIP_LEVEL_REWARDED),
              events.end());
}

}  // namespace
}  // namespace Fendrik
