#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The main menu (scene "Start"), the hub that the splash opens and every screen returns to: play,
// the ball shop, achievements, the daily reward, and the settings popup (sound, difficulty, how to
// play, privacy policy). Each start of the scene counts as an app start and may open, at most one of
// them and in this order, the rate-us popup, the first-run difficulty popup or the daily-reward
// message; it also shows the daily-reward marker and pushes out the two reminders.
//
// A way to a screen that this build does not have (its scene is missing from the assets) shows a
// "coming soon" message instead.
class MainScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene. The toggle and every difficulty button have children "on" and "off", exactly
    // one of them shown; both sets of difficulty buttons always show the same choice.
    Zarno::ObjectHandle dailyRewardAlert;
    Zarno::ObjectHandle soundToggle;
    Zarno::ObjectHandle easyBtn, mediumBtn, hardBtn;
    Zarno::ObjectHandle easyBtn2, mediumBtn2, hardBtn2;
    Zarno::ObjectHandle popupRate;
    Zarno::ObjectHandle popupSetting;
    Zarno::ObjectHandle popupReward;
    Zarno::ObjectHandle popupMessage;
    Zarno::ObjectHandle popupDifficulty;
    Zarno::ObjectHandle popupHowToPlay;
    std::string privacyPolicyURL = "https://fendrik.com/zarno/privacy";

    // Set once the menu has opened a popup by itself during this start.
    bool hasInitShowPopup = false;

    static constexpr const char* kLevelSelectScene = "LevelSelect";
    static constexpr const char* kShopScene = "Shop";
    static constexpr const char* kAchievementScene = "achievement";
    static constexpr const char* kDailyRewardScene = "dailyReward";

    void OnCreate() override;
    void OnStart() override;
    // Escape closes the top window of the menu.
    void OnEscape() override;

    void OnPlayClick();
    void OnShopClick();
    void OnAchievementClicked();
    void OnDailyRewardClicked();
    void OnSetingClick();
    // How to play opens in place of the settings popup, and closing it leads back there.
    void OnHowToPlayClick();
    void OnHowToPlayClosed();
    void ToggleSound();
    void OnDifficultySelect(int level);
    void OnPrivacyPolicyClicked();
    void OnButtonClickedSoundEffect();
    void SetDifficultyButtons();

private:
    void OfferRateUs();
    void OfferDifficulty();
    void AnnounceDailyReward();
    void ScheduleReminders();
    bool SceneAvailable(const std::string& scene) const;
    // Loads the screen when this build has it, else says that it is coming.
    void OpenScreen(const std::string& scene, const char* comingKey, const char* comingDefault);
    void ShowComing(const char* key, const char* defaultText);
    std::string Text(const char* key, const char* defaultText) const;
};

}  // namespace Fendrik
