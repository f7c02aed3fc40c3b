/*
 * Opens level scenes from the fixture assets in a running engine and checks what a player would
 * meet: coins, texts, play state, exits and the Escape key. Load() is the common entry, and a test
 * that wants progress makes the manager and edits its data before calling it, because the opening
 * level reads that record. Play is stopped until OnPlayButtonClicked(), so the tests of the clock
 * and of Escape click it first. LevelExits builds on the same fixture with a cloud service, from
 * whose recorded analytics it reads how an attempt was reported.
 */
#include <gtest/gtest.h>

#include <thread>

#include "level/LevelComponents.h"
#include "level/LevelScene.h"
#include "level/ZarnoCoin.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ProgressFixture.h"
#include "screens/ScreenComponents.h"
#include "services/ServiceComponents.h"

namespace Fendrik {
namespace {

class LevelSceneTest : public Test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Zarno::RegisterPhysicsComponents(engine_.factory());
        Zarno::RegisterRenderComponents(engine_.factory());
        Zarno::RegisterUiComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        RegisterLevelComponents(engine_.factory());
        engine_.AddSystem(std::make_unique<Zarno::PhysicsWorld>(Zarno::PhysicsSettings{}));
        engine_.SetSceneLoader(std::make_shared<Zarno::SceneFileLoader>(
            engine_, Zarno::Test::SourceDir() / "tests/fixtures/level-assets"));
    }
    // Runs both frames before asking for the instance, so callers can check the results of the
    // start steps at once. The level is still on its start card when this returns.
    LevelScene* Load(const std::string& scene) {
        engine_.LoadScene(scene);
        engine_.RunFrame();  // the switch, with the creation steps
        engine_.RunFrame();  // the start steps
        return LevelScene::Instance(engine_);
    }
    std::string TextAt(const char* path) { return engine_.FindPath(path)->GetComponent<Zarno::Text>()->text; }
    // Reads the coins' own active flags in index order. The scene must hold Coin0 to Coin4, and
    // FindPath has to find inactive objects too, since a collected coin is expected to be there
    // but switched off.
    std::vector<bool> CoinsShown() {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i)
            shown.push_back(engine_.FindPath("Coin" + std::to_string(i))->activeSelf());
        return shown;
    }
};

TEST_F(LevelSceneTest, CollectedCoinsAreHiddenAndTheRestCounted) {
    ZarnoDataManager* data = MakeManager();
    // The selection counts from 0 while scene names and titles count from 1, so 1 goes with
    // Level_meadow_002, LevelDatas[1] and "LV.2".
    data->SelectedLevel = 1;
    data->themes[0].LevelDatas[1]->eatCoinsSet = {1, 3};
    Zarno::LogCapture quiet;  // the test catalogue's balls have no templates
    LevelScene* level = Load("Level_meadow_002");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->debugMode);
    EXPECT_EQ(CoinsShown(), (std::vector<bool>{true, false, true, false, true}));
    // Coins 1 and 3 are hidden, so 0, 2 and 4 remain. A coin is worth its index plus one: 1 + 3 +
    // 5 = 9, the total in "0/9". With all five shown it is 15.
    EXPECT_EQ(level->levelCoins, 1 + 3 + 5);
    EXPECT_EQ(TextAt("Canvas/coins"), "0/9");
    EXPECT_EQ(TextAt("Canvas/stars"), "0/3");
    EXPECT_EQ(TextAt("Canvas/title"), "Meadow-LV.2");
    EXPECT_EQ(data->themes[0].LevelDatas[1]->status, LevelStatus::Notpass) << "opening a level starts it";
    EXPECT_EQ(engine_.FindPath("Coin4")->GetComponent<ZarnoCoin>()->index, 4);
    EXPECT_TRUE(engine_.FindPath("Canvas/start")->activeSelf());
    EXPECT_FALSE(engine_.FindPath("Canvas/pause")->activeSelf());
}

TEST_F(LevelSceneTest, WithoutTheProgressManagerTheLevelPlaysInDebugMode) {
    LevelScene* level = Load("Level_meadow_002");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->debugMode);
    EXPECT_EQ(CoinsShown(), (std::vector<bool>(5, true)));
    EXPECT_EQ(level->levelCoins, 15);
    EXPECT_EQ(TextAt("Canvas/title"), "as laid out") << "the title is left alone outside a bonus level";
    EXPECT_NE(engine_.FindPath("BallHolder/Ball"), nullptr) << "the scene's own ball is used";
    level->OnHomeClicked();
    // A second's worth of frames, so that a scene switch begun by the home button would have had
    // time to show in the active scene's name.
    Frames(60);
    EXPECT_EQ(engine_.activeScene().name(), "Level_meadow_002") << "home only resets the time scale";
}

TEST_F(LevelSceneTest, BonusLevelsShowEveryCoinAndLeaveTheRecordAlone) {
    ZarnoDataManager* data = MakeManager();
    data->SelectedLevel = 4;
    // Marks three coins as collected so that the check below means something: if the bonus level
    // consulted this record, coins 0 to 2 would be hidden.
    data->themes[0].LevelDatas[4]->eatCoinsSet = {0, 1, 2};
    Zarno::LogCapture quiet;
    LevelScene* level = Load("Level_meadow_005_bonus");
    EXPECT_TRUE(level->isBonusLevel);
    EXPECT_EQ(CoinsShown(), (std::vector<bool>(5, true)));
    EXPECT_EQ(TextAt("Canvas/title"), "Bonus Level");
    EXPECT_EQ(data->themes[0].LevelDatas[4]->status, LevelStatus::Normal);
    EXPECT_EQ(level->levelData, nullptr);
}

TEST_F(LevelSceneTest, PauseFreezesTheClockAndThePhysics) {
    LevelScene* level = Load("Level_meadow_002");
    EXPECT_FALSE(LevelPlayState::Playing(engine_)) << "the arena holds still on the start card";
    level->OnPlayButtonClicked();
    EXPECT_TRUE(LevelPlayState::Playing(engine_));
    Zarno::RigidBody* ball = engine_.FindPath("BallHolder/Ball")->GetComponent<Zarno::RigidBody>();
    ball->SetVelocity({0, 0, 3});
    Simulate(0.5);
    const float played = level->timeSpan;
    const Zarno::Vec3 at = ball->object().position();
    // The tolerance of 0.05 s is three frames at 60 per second, which leaves room for rounding in
    // the number of frames simulated.
    EXPECT_NEAR(played, 0.5f, 0.05f);
    level->OnPausedClicked();
    EXPECT_FALSE(LevelPlayState::Playing(engine_)) << "and while paused";
    // Four times as long as the play before it, so a clock or ball that still crept along would
    // show. Both are then compared with their earlier values, not within a wide tolerance.
    Simulate(2.0);
    EXPECT_FLOAT_EQ(level->timeSpan, played);
    EXPECT_EQ(ball->object().position(), at);
    EXPECT_TRUE(engine_.FindPath("Canvas/pauseMenu")->activeSelf());
    level->OnResumeClicked();
    // The velocity is set afresh, so the check on z shows that physics runs again without
    // depending on whether the ball kept its speed through the pause.
    ball->SetVelocity({0, 0, 3});
    Simulate(0.5);
    EXPECT_NEAR(level->timeSpan, played + 0.5f, 0.05f);
    EXPECT_GT(ball->object().position().z, at.z);
}

}  // namespace
}  // namespace Fendrik

#include "platform/cloud/CloudService.h"
#include "services/CloudStat.h"

namespace Fendrik {
namespace {

class LevelExits : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        Zarno::CloudSettings s;
        s.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));
        engine_.BeginConstruction();
        engine_.CreateObject("cloud")->AddComponent<CloudStat>();
        engine_.EndConstruction();
    }
    // Takes the last parameter of each end-of-level event as the outcome. That parameter must be a
    // string, since std::get throws for another type, so a parameter appended after it in the
    // event would break these tests. The list covers the whole test, not just the latest attempt.
    std::vector<std::string> Finishes() {
        std::vector<std::string> out;
        for (const auto& e : cloud_->analytics().Recorded()) {
            if (e.name == CloudStat::EVENT_NS_GAME_END_LEVEL)
                out.push_back(std::get<std::string>(e.params.back().value));
        }
        return out;
    }
    Zarno::CloudService* cloud_ = nullptr;
};

TEST_F(LevelExits, HomeAndBackReportAnUnfinishedAttemptUnlessItWasWon) {
    MakeManager()->SelectedLevel = 1;
    Zarno::LogCapture quiet;
    LevelScene* level = Load("Level_meadow_002");
    level->OnHomeClicked();
    EXPECT_EQ(Finishes(), (std::vector<std::string>{"fail"})) << "home from the start overlay";
    level = Load("Level_meadow_002");
    // The dialog is switched on by hand instead of winning the level, which limits the test to
    // what leaving does while it shows. The list still holds the one "fail" of the first attempt.
    engine_.FindPath("Canvas/success")->SetActive(true);
    level->OnBackClicked();
    EXPECT_EQ(Finishes(), (std::vector<std::string>{"fail"})) << "no report once the success dialog shows";
    // Pausing first brings the time scale to 0, so the 1.0 expected below has to come from the
    // retry.
    level->OnPausedClicked();
    level->OnRetryClicked();
    EXPECT_FLOAT_EQ(engine_.time().TimeScale(), 1.0f) << "leaving resets the time scale";
}

TEST_F(LevelExits, ASceneSwitchKeepsTheLoadingOverlayUpForHalfASecond) {
    MakeManager()->SelectedLevel = 1;
    Zarno::LogCapture quiet;
    LevelScene* level = Load("Level_meadow_002");
    level->LoadScene("Start");
    int frames = 0;
    // The cap ends the loop if the switch never happens. The name check after it then fails
    // instead of the test hanging.
    while (engine_.activeScene().name() != "Start" && frames < 2000) {
        engine_.RunFrame();
        ++frames;
    }
    EXPECT_EQ(engine_.activeScene().name(), "Start");
    EXPECT_GE(frames, 30) << "a load that was not ready at once gets at least 0.5 s (30 frames)";
}

TEST_F(LevelExits, AScreenThatCannotBeOpenedLeadsHome) {
    MakeManager()->SelectedLevel = 1;
    // Keeps the expected error out of the test output and also holds it for the check at the end.
    Zarno::LogCapture quiet;
    LevelScene* level = Load("Level_meadow_002");
    level->LoadScene("LevelSelect");  // not among this fixture's scenes
    for (int frames = 0; engine_.activeScene().name() != "Start" && frames < 2000; ++frames) {
        engine_.RunFrame();
    }
    EXPECT_EQ(engine_.activeScene().name(), "Start");
    EXPECT_TRUE(quiet.Contains(Zarno::LogLevel::Error, "cannot open LevelSelect"));
}

}  // namespace
}  // namespace Fendrik

#include "platform/input/InputSystem.h"

namespace Fendrik {
namespace {

TEST_F(LevelSceneTest, EscapePausesAndResumes) {
    Zarno::InputSettings settings;
    // With SDL polling off, the injected keys are the input here, and real window events cannot
    // disturb the test.
    settings.pollSdlEvents = false;
    auto* input = engine_.AddSystem(std::make_unique<Zarno::InputSystem>(settings));
    LevelScene* level = Load("Level_meadow_002");
    level->OnPlayButtonClicked();
    input->InjectKey(Zarno::Key::Escape);
    Frames(1);
    EXPECT_FALSE(level->gamePlaying);
    EXPECT_FLOAT_EQ(engine_.time().TimeScale(), 0.0f);
    // The same key is injected again with no release in between, and it has to count as a new
    // press: Escape pauses a running level and resumes a paused one.
    input->InjectKey(Zarno::Key::Escape);
    Frames(1);
    EXPECT_TRUE(level->gamePlaying);
    EXPECT_FLOAT_EQ(engine_.time().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Fendrik
