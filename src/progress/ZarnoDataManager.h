#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/device/DateTime.h"
#include "progress/AchievementData.h"
#include "progress/BallData.h"
#include "progress/DifficultyLevel.h"
#include "progress/ThemeData.h"

namespace Zarno {
class ComponentFactory;
class DeviceClock;
class PreferenceStore;
}  // namespace Zarno

namespace Fendrik {

// The one owner of the player's persistent state: wallet, selection, the catalogues of themes, balls
// and achievements, and every stored key of progress. Every write flushes the store at once, except
// LastSelectLevel (which reaches storage with the next flush), so that progress survives a kill at any
// moment. Lives from the first scene that carries it to the end of the run.
class ZarnoDataManager : public Zarno::Component {
public:
    // Set in the scene.
    int startingCoins = 0;
    int startingGems = 0;
    std::vector<ThemeData> themes;
    std::vector<BallData> balls;
    Zarno::AssetRef archievementJSON;
    // Cells of the daily-reward calendar: once all are collected no daily reward waits any more.
    int dailyRewardDays = 7;

    std::vector<AchievementData> achievements;
    int SelectedTheme = 0;
    int SelectedLevel = 0;
    int coins = 0;
    int gems = 0;
    int ReviveRewarded = 0;

    // The manager of the loaded scenes, or nullptr (a level started alone plays without progress).
    static ZarnoDataManager* Instance(Zarno::Engine& engine);

    void OnCreate() override;

    // Catalogue.
    void CreateLevelDatas();
    std::vector<AchievementData>& GetAchievementList();
    std::vector<BallData>& AllBalls() { return balls; }

    // Wallet: adds (negative to spend), stores, flushes, returns the new balance. The balance saturates
    // at the stored integer's limits (-2,147,483,648 and 2,147,483,647) instead of wrapping, with a warning.
    int UpdateCoins(int num);
    int UpdateGems(int num);

    // Selection. The catalogue lookups clamp a stored index that no longer fits the catalogue (say after
    // an update shrank it) to the nearest valid one, with a warning; they are nullptr only for an empty
    // catalogue.
    ThemeData* CurrentTheme();
    std::shared_ptr<LevelData> CurrentLevel();
    ThemeData* NextTheme();
    BallData* CurrentBall();
    int LastSelectTheme() const;
    int LastSelectLevel() const;
    void InitPlayLevel();

    // Stored flags and counters.
    std::string GetSaveLevel(const std::string& theme, int lv) const;
    void SaveLevel(const std::string& theme, int lv, const std::string& val);
    void DeleteLevel(const std::string& theme, int lv);
    bool IsThemeUnlocked(const std::string& theme) const;
    void UnlockTheme(const std::string& theme);
    bool IsBallOwned(const std::string& ballname) const;
    void BuyBall(const std::string& ballname);
    bool IsBonusLevelPlayed(const std::string& scene) const;
    void BonusLevelPlayed(const std::string& scene);
    bool IsFirstChestShow() const;
    void FirstChestShowed();
    int GetAchievement(AchievementType type) const;
    void Achievement(AchievementType type, int count);
    std::string GetDailyRewardedDate() const;
    int GetDailyRewardedDays() const;
    void SetDailyRewarded();
    bool HasDailyReward() const;
    Zarno::DateTime LastRewared() const;
    void SetLastRewared(Zarno::DateTime when);
    DifficultyLevel Difficulty() const;
    void SetDifficulty(DifficultyLevel level);
    bool HasDifficulty() const;
    int MaxPassedLevel() const;
    void SetMaxPassedLevel(int level);
    int AppStart() const;
    void SetAppStart(int count);
    bool AppRated() const;
    void SetAppRated(bool rated);
    int InUseBall() const;
    void SetInUseBall(int index);
    // A ball may be put in use when owned or of the Default type.
    bool CanUseBall(const BallData& ball) const;
    int LevelStars() const;

    // Generic one-key flags (1 = set) with a flush, for records that keep their own keys.
    bool GetFlag(const std::string& key) const;
    void SetFlag(const std::string& key);

    static constexpr const char* kDefaultLastRewarded = "2019-01-01 20:00:00";

private:
    Zarno::PreferenceStore& Store() const;
    Zarno::DateTime LocalNow() const;
    int GetInt(const std::string& key, int def) const;
    void SetIntAndFlush(const std::string& key, int value);
    int AddToBalance(int& balance, int num, const char* key);
    void ParseAchievements();
    int ClampIndex(int index, int size, const char* what) const;

    std::shared_ptr<Zarno::PreferenceStore> fallbackStore_;
};

void RegisterProgressComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
