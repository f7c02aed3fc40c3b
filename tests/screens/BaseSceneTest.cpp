/*
 * Runs a small screen, assembled in code, through engine frames and checks what its base does for
 * it: showing the wallet, routing Escape, closing windows and switching scenes. The fixture wires
 * services, canvas, popup, overlay and screen by hand and then runs one frame, so a test begins
 * with a screen that has already started. Key presses and wallet changes take effect on a
 * following frame, so tests run one before they look. Scene switches finish on a worker thread and
 * are awaited by polling the active scene's name.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ProgressFixture.h"
#include "screens/BaseScene.h"
#include "screens/MessagePopupDialog.h"
#include "screens/ScreenComponents.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// A screen that counts the Escapes its base hands on.
class TestScreen : public BaseScene {
public:
    int escapes = 0;
    void OnEscape() override { ++escapes; }
};

// A screen built in code: a canvas with the currency bar, the message popup and the loading overlay;
// the wallet of the fixture's progress manager; the fixture's level scenes ("Start" among them) to
// switch to; a sound manager whose button clicks are counted.
class BaseSceneTest : public Test::ProgressFixture {
protected:
    // The order matters: component types are registered before objects are created from them, and
    // the systems, scene loader and data manager are in place before the screen's first frame.
    void SetUp() override {
        ProgressFixture::SetUp();
        Zarno::RegisterUiComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        engine_.factory().Register<TestScreen, BaseScene>("TestScreen");
        input_ = engine_.AddSystem(std::make_unique<Zarno::InputSystem>());
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        // No sound hardware is needed, and the tests can still ask the audio system how often a
        // clip was played.
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        // Scene names are looked up among these fixture files, so "Start" can be loaded while
        // "Shop" fails.
        engine_.SetSceneLoader(std::make_shared<Zarno::SceneFileLoader>(
            engine_, Zarno::Test::SourceDir() / "tests/fixtures/level-assets"));
        data_ = MakeManager();

        // The references between components are filled in before EndConstruction, so nothing runs
        // with half of its fields set.
        engine_.BeginConstruction();
        Zarno::GameObject* services = engine_.CreateObject("Sound");
        auto* sound = services->AddComponent<ZarnoSoundManager>();
        sound->soundSource = services->AddComponent<Zarno::AudioSource>();
        sound->buttonClip.path = "audio/button.wav";
        Zarno::GameObject* canvas = engine_.CreateObject("Canvas");
        canvas->AddComponent<Zarno::Canvas>();
        canvas->AddComponent<Zarno::RectTransform>();
        coins_ = Label(canvas, "coins");
        gems_ = Label(canvas, "gems");
        // The object names are part of the setup: a message finds its dialog at
        // popups/popup-message under the canvas, not through the screen's messagePopup field.
        Zarno::GameObject* popups = engine_.CreateObject("popups", canvas);
        popup_ = engine_.CreateObject("popup-message", popups);
        dialog_ = popup_->AddComponent<MessagePopupDialog>();
        dialog_->titleText = Label(popup_, "title");
        dialog_->contentText = Label(popup_, "content");
        // The overlay and the popup are both created active. The tests rely on them being hidden
        // by the time SetUp has run its first frame.
        loading_ = engine_.CreateObject("loading", canvas);
        screen_ = engine_.CreateObject("Screen")->AddComponent<TestScreen>();
        screen_->coinsText = coins_;
        screen_->gemsText = gems_;
        screen_->messagePopup = popup_->handle();
        screen_->sceneLoading = loading_->handle();
        engine_.EndConstruction();
        // The wallet and the click sound have to outlive the scene they were created in, because
        // some tests switch to another one.
        engine_.MarkPersistent(engine_.FindPath("DataManager"));
        engine_.MarkPersistent(services);
        Frames(1);
    }
    Zarno::Text* Label(Zarno::GameObject* parent, const char* name) {
        Zarno::GameObject* o = engine_.CreateObject(name, parent);
        o->AddComponent<Zarno::RectTransform>();
        return o->AddComponent<Zarno::Text>();
    }
    // "button" is the file name of the clip given to the sound manager above, without folder and
    // extension.
    int ButtonSounds() const { return audio_->PlayedCount("button"); }
    // Frames until the active scene is `name` (the loads run on a worker thread), at most ~2000.
    int FramesUntilScene(const std::string& name) {
        int frames = 0;
        // The cap ends the wait when a load never arrives. A return of 2000 therefore does not
        // prove the scene was reached, and callers check the active scene's name as well.
        while (engine_.activeScene().name() != name && frames < 2000) {
            engine_.RunFrame();
            ++frames;
        }
        return frames;
    }

    // Plain pointers to objects the engine holds. The screen, popup and labels belong to the scene
    // built in SetUp, so a test that has switched scenes must not use them any more.
    Zarno::InputSystem* input_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
    ZarnoDataManager* data_ = nullptr;
    Zarno::Text* coins_ = nullptr;
    Zarno::Text* gems_ = nullptr;
    Zarno::GameObject* popup_ = nullptr;
    MessagePopupDialog* dialog_ = nullptr;
    Zarno::GameObject* loading_ = nullptr;
    TestScreen* screen_ = nullptr;
};

TEST_F(BaseSceneTest, TheScreenOpensWithItsPopupsHiddenAndTheBarOnTheWallet) {
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_FALSE(loading_->activeSelf());
    // 100 coins and 3 gems are what the fixture's wallet starts with; the sums below build on
    // them.
    EXPECT_EQ(coins_->text, "100");
    EXPECT_EQ(gems_->text, "3");
    // Whoever changes the wallet, the bar follows on the next frame, in plain decimals.
    data_->UpdateCoins(1234567 - 100);
    // Both calls take a difference and not a new total: 100 + 1234467 gives 1234567 coins, and 3 -
    // 3 gives 0 gems.
    data_->UpdateGems(-3);
    Frames(1);
    EXPECT_EQ(coins_->text, "1234567");
    EXPECT_EQ(gems_->text, "0");
}

TEST_F(BaseSceneTest, EscapeClosesTheMessagePopupFirstThenGoesToTheScreen) {
    int closed = 0;
    MessagePopupDialog::Show(engine_, "Coming soon", "The shop opens next season", [&] { ++closed; });
    EXPECT_TRUE(popup_->activeSelf());
    EXPECT_EQ(dialog_->titleText.Get()->text, "Coming soon");
    EXPECT_EQ(dialog_->contentText.Get()->text, "The shop opens next season");
    input_->InjectKey(Zarno::Key::Escape);
    Frames(1);
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_EQ(closed, 1) << "the popup's listener runs once it is closed";
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(screen_->escapes, 0) << "the popup took the Escape";
    // With the popup gone the same key reaches the screen. The listener count must stay at 1,
    // since the popup was closed only once.
    input_->InjectKey(Zarno::Key::Escape);
    Frames(1);
    EXPECT_EQ(screen_->escapes, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(BaseSceneTest, AMessageOnAScreenWithoutThePopupIsDroppedAndAWindowCloses) {
    popup_->SetParent(nullptr);  // no longer at popups/popup-message under the canvas
    // Show returns nothing here to tell that the message was dropped; the popup staying hidden is
    // the sign. The screen's messagePopup still refers to the object, so only its place in the
    // tree has changed.
    MessagePopupDialog::Show(engine_, "title", "content");
    EXPECT_FALSE(popup_->activeSelf());
    loading_->SetActive(true);
    // The overlay serves as an ordinary window: the handler hides whichever object it is given and
    // plays one click.
    screen_->OnCloseWindowClicked(loading_);
    EXPECT_FALSE(loading_->activeSelf());
    EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(BaseSceneTest, ASwitchShowsTheOverlayForHalfASecondAndLeadsOn) {
    Zarno::LogCapture quiet;
    screen_->LoadScene("Start");
    EXPECT_TRUE(loading_->activeSelf()) << "the overlay goes up at once";
    // Only a lower bound is checked, because the time the worker thread needs on top of the half
    // second varies.
    EXPECT_GE(FramesUntilScene("Start"), 30) << "at least 0.5 s (30 frames) behind the overlay";
    EXPECT_EQ(engine_.activeScene().name(), "Start");
    // SetUp creates no "Menu", so finding one shows that the content of the new scene arrived and
    // not just its name.
    EXPECT_NE(engine_.FindPath("Menu"), nullptr);
}

TEST_F(BaseSceneTest, AScreenThatCannotBeOpenedLeadsHomeInsteadOfLeavingTheOverlayUp) {
    Zarno::LogCapture quiet;
    screen_->LoadScene("Shop");  // not among the fixture's scenes
    // The frame count is of no interest here; the name check that follows also catches a wait that
    // ran into the cap.
    FramesUntilScene("Start");
    EXPECT_EQ(engine_.activeScene().name(), "Start");
    EXPECT_TRUE(quiet.Contains(Zarno::LogLevel::Error, "cannot open Shop"));
}

}  // namespace
}  // namespace Fendrik
