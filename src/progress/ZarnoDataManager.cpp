/*
 * Keeps the player's progress in a key-value preference store, with the wallet, the selection and
 * the level objects also held in memory. OnCreate settles which store is used, builds the levels
 * from their records, and then loads the selection, the balances and the achievements. From then
 * on balances are changed in memory and stored together, while flags and counters are read from
 * the store at each call. The level objects call back into this class to save their records, pay
 * coins and count stars.
 */
#include "progress/ZarnoDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include "platform/core/Engine.h"

#include "platform/core/AssetFiles.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/storage/PreferenceStore.h"
#include "progress/AchievementCatalogue.h"

namespace Fendrik {

using Zarno::Log;

ZarnoDataManager* ZarnoDataManager::Instance(Zarno::Engine& engine) {
    return engine.FindCached<ZarnoDataManager>();
}

Zarno::PreferenceStore& ZarnoDataManager::Store() const {
    if (auto* store = engine().GetService<Zarno::PreferenceStore>()) return *store;
    // Filled only by OnCreate, and only when the service is absent there, so without the service
    // nothing may reach the store before OnCreate has run.
    return *fallbackStore_;
}

Zarno::DateTime ZarnoDataManager::LocalNow() const {
    if (auto* clock = engine().GetService<Zarno::DeviceClock>()) return clock->LocalNow();
    // With no clock service registered, a temporary clock answers instead.
    return Zarno::DeviceClock().LocalNow();
}

void ZarnoDataManager::OnCreate() {
    // Must come first: the level objects and the GetInt calls below already read through Store().
    // The substitute store gives Store() an object to return, so its callers need no null check.
    if (engine().GetService<Zarno::PreferenceStore>() == nullptr) {
        Log::Error("ZarnoDataManager: no preference store; progress will not be kept");
        Zarno::PreferenceStoreSettings none;
        none.file = "/nonexistent/zarno/prefs.sqlite";
        fallbackStore_ = std::make_shared<Zarno::PreferenceStore>(none);
    }
    engine().MarkPersistent(&object());
    CreateLevelDatas();
    SelectedTheme = LastSelectTheme();
    SelectedLevel = LastSelectLevel();
    // The starting amount is only the default for a missing key; it is not written here, and a
    // stored balance, even 0, takes precedence.
    coins = GetInt("coins", startingCoins);
    gems = GetInt("gems", startingGems);
    ParseAchievements();
    ReviveRewarded = 0;
}

// Gives each theme its position and its back pointer, then creates one LevelData per level, which
// loads its own record. Running it again replaces those objects: a pointer kept from before then
// refers to a level that the catalogue no longer returns.
void ZarnoDataManager::CreateLevelDatas() {
    for (std::size_t i = 0; i < themes.size(); ++i) {
        ThemeData& theme = themes[i];
        theme.Index = static_cast<int>(i);
        theme.manager_ = this;
        theme.LevelDatas.clear();
        for (int level = 0; level < theme.levelNumbers; ++level) {
            theme.LevelDatas.push_back(std::make_shared<LevelData>(theme.name, level, *this));
        }
    }
}

void ZarnoDataManager::ParseAchievements() {
    achievements.clear();
    // With no catalogue assigned the list stays empty without an error; one that is assigned but
    // cannot be read is logged below.
    if (archievementJSON.IsEmpty()) return;
    std::string text, error;
    const auto* files = engine().GetService<Zarno::AssetFiles>();
    if (files == nullptr || !files->ReadText(archievementJSON.path, text, error)) {
        // No catalogue: the achievement screen opens with an empty list.
        Log::Error("ZarnoDataManager: achievement catalogue: ", files ? error : "no asset files");
        return;
    }
    std::vector<std::string> problems;
    // Problems do not discard the result: they are logged, and the entries that Parse returned are
    // still used.
    achievements = AchievementCatalogue::Parse(text, problems);
    for (const std::string& p : problems)
        Log::Error("ZarnoDataManager: assets/", archievementJSON.path, ": ", p);
    for (AchievementData& a : achievements) a.Attach(*this);
}

// Sorts the member list in place at each call, so a reference to a single entry taken earlier may
// show a different achievement afterwards. Entries that compare equal have no fixed order among
// themselves.
std::vector<AchievementData>& ZarnoDataManager::GetAchievementList() {
    std::sort(achievements.begin(), achievements.end(),
              [](const AchievementData& a, const AchievementData& b) { return a.CompareTo(b) < 0; });
    return achievements;
}

int ZarnoDataManager::GetInt(const std::string& key, int def) const {
    return Store().GetInt(key, def);
}

void ZarnoDataManager::SetIntAndFlush(const std::string& key, int value) {
    Store().SetInt(key, value);
    Store().Flush();
}

int ZarnoDataManager::AddToBalance(int& balance, int num, const char* key) {
    // Summed in 64 bits: two 32-bit amounts cannot overflow it, and the result is clamped to what the
    // stored 32-bit key holds. Below zero stays possible (a caller that spends without checking), as
    // the wallet always allowed; only the wrap-around is the fault.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + num;
    const std::int64_t clamped = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    if (clamped != sum)
        Log::Warning("ZarnoDataManager: ", key, " ", balance, " + ", num, " kept at ", clamped);
    // The balance is a reference to coins or gems, so the member and its key take the same clamped
    // value. For example, 2,147,483,000 + 1,000 exceeds the limit and is kept at 2,147,483,647.
    balance = static_cast<int>(clamped);
    SetIntAndFlush(key, balance);
    return balance;
}

int ZarnoDataManager::UpdateCoins(int num) {
    return AddToBalance(coins, num, "coins");
}

int ZarnoDataManager::UpdateGems(int num) {
    return AddToBalance(gems, num, "gems");
}

// Needs a size of at least 1, because std::clamp requires its upper bound, size - 1, not to be
// below 0; the callers rule out empty catalogues first. With size 5, index 7 becomes 4 and -1
// becomes 0.
int ZarnoDataManager::ClampIndex(int index, int size, const char* what) const {
    if (index >= 0 && index < size) return index;
    const int clamped = std::clamp(index, 0, size - 1);
    Log::Warning("ZarnoDataManager: stored ", what, " ", index, " is outside the catalogue of ", size,
                 "; using ", clamped);
    return clamped;
}

ThemeData* ZarnoDataManager::CurrentTheme() {
    if (themes.empty()) {
        Log::Error("ZarnoDataManager: the theme catalogue is empty");
        return nullptr;
    }
    // The corrected index is written back to the member, so the warning is not repeated at the
    // next call; the store keeps the old value until InitPlayLevel. The returned pointer refers
    // into the themes vector and lasts only while that vector is not resized.
    SelectedTheme = ClampIndex(SelectedTheme, static_cast<int>(themes.size()), "theme");
    return &themes[SelectedTheme];
}

std::shared_ptr<LevelData> ZarnoDataManager::CurrentLevel() {
    ThemeData* theme = CurrentTheme();
    if (theme == nullptr || theme->LevelDatas.empty()) {
        if (theme != nullptr) Log::Error("ZarnoDataManager: theme '", theme->name, "' has no levels");
        return nullptr;
    }
    SelectedLevel = ClampIndex(SelectedLevel, static_cast<int>(theme->LevelDatas.size()), "level");
    return theme->LevelDatas[SelectedLevel];
}

ThemeData* ZarnoDataManager::NextTheme() {
    ThemeData* current = CurrentTheme();
    // Relies on the Index set by CreateLevelDatas. Null means either that the current theme is the
    // last one or that there are no themes.
    if (current == nullptr || current->Index + 1 >= static_cast<int>(themes.size())) return nullptr;
    return &themes[current->Index + 1];
}

BallData* ZarnoDataManager::CurrentBall() {
    if (balls.empty()) {
        Log::Error("ZarnoDataManager: the ball catalogue is empty");
        return nullptr;
    }
    // Read from the store each time and not corrected there, so an index outside the catalogue
    // warns at every call until SetInUseBall stores a valid one.
    const int stored = InUseBall();
    const int index = ClampIndex(stored, static_cast<int>(balls.size()), "ball");
    return &balls[index];
}

int ZarnoDataManager::LastSelectTheme() const {
    return GetInt("lastSelectTheme", 0);
}
int ZarnoDataManager::LastSelectLevel() const {
    // This key begins with a capital, unlike lastSelectTheme; changing either spelling would lose
    // the selection already stored.
    return GetInt("LastSelectLevel", 0);
}

void ZarnoDataManager::InitPlayLevel() {
    SetIntAndFlush("lastSelectTheme", SelectedTheme);
    // Written without a flush: it reaches storage with the next flushing write.
    Store().SetInt("LastSelectLevel", SelectedLevel);
}

// Reading, saving and deleting must build the same key: theme "abc" with lv 3 uses
// "level_data_abc3", where lv counts from 0. A missing record comes back as an empty string, which
// LevelData takes as a fresh level.
std::string ZarnoDataManager::GetSaveLevel(const std::string& theme, int lv) const {
    return Store().GetString("level_data_" + theme + std::to_string(lv), "");
}

void ZarnoDataManager::SaveLevel(const std::string& theme, int lv, const std::string& val) {
    Store().SetString("level_data_" + theme + std::to_string(lv), val);
    Store().Flush();
}

void ZarnoDataManager::DeleteLevel(const std::string& theme, int lv) {
    Store().DeleteKey("level_data_" + theme + std::to_string(lv));
    Store().Flush();
}

bool ZarnoDataManager::GetFlag(const std::string& key) const {
    // Only the value 1 counts as set; a missing key or another number reads as not set.
    return GetInt(key, 0) == 1;
}
void ZarnoDataManager::SetFlag(const std::string& key) {
    SetIntAndFlush(key, 1);
}

bool ZarnoDataManager::IsThemeUnlocked(const std::string& theme) const {
    return GetFlag("unlock_theme_" + theme);
}
void ZarnoDataManager::UnlockTheme(const std::string& theme) {
    SetFlag("unlock_theme_" + theme);
}
// The ball's id is itself the key, without a prefix, so it must differ from the other keys in the
// store. The same holds for the scene names of bonus levels.
bool ZarnoDataManager::IsBallOwned(const std::string& ballname) const {
    return GetFlag(ballname);
}
void ZarnoDataManager::BuyBall(const std::string& ballname) {
    // Asked before the flag is set, otherwise the ball would already count as owned and no
    // purchase would reach the achievement. A repeated call adds nothing to the counter. The price
    // is not taken here.
    const bool bought = !IsBallOwned(ballname);
    SetFlag(ballname);
    if (bought) Achievement(AchievementType::Ball, 1);
}
bool ZarnoDataManager::IsBonusLevelPlayed(const std::string& scene) const {
    return GetFlag(scene);
}
void ZarnoDataManager::BonusLevelPlayed(const std::string& scene) {
    SetFlag(scene);
}
bool ZarnoDataManager::IsFirstChestShow() const {
    return GetFlag("first_chest_show");
}
void ZarnoDataManager::FirstChestShowed() {
    SetFlag("first_chest_show");
}

// The counter exists only in the store, under a key built from the type's name, so changing that
// name would start the count again from 0.
int ZarnoDataManager::GetAchievement(AchievementType type) const {
    return GetInt(std::string("achievement_") + AchievementTypeName(type), 0);
}

void ZarnoDataManager::Achievement(AchievementType type, int count) {
    SetIntAndFlush(std::string("achievement_") + AchievementTypeName(type), GetAchievement(type) + count);
}

std::string ZarnoDataManager::GetDailyRewardedDate() const {
    return Store().GetString("last_daily_rewarded_date", "");
}
int ZarnoDataManager::GetDailyRewardedDays() const {
    return GetInt("daily_rewarded_days", 0);
}

void ZarnoDataManager::SetDailyRewarded() {
    // The date and the day count change together: both are set before the single flush.
    Store().SetString("last_daily_rewarded_date", LocalNow().ToDateString());
    Store().SetInt("daily_rewarded_days", GetDailyRewardedDays() + 1);
    Store().Flush();
}

bool ZarnoDataManager::HasDailyReward() const {
    // After the calendar's last cell a new date brings nothing to collect.
    if (GetDailyRewardedDays() >= dailyRewardDays) return false;
    const std::string last = GetDailyRewardedDate();
    // Before the first collection there is no date, and the reward waits only once the player has
    // earned a star.
    if (last.empty()) return LevelStars() > 0;
    // Compares dates for difference only, so skipped days neither add rewards nor reset the count:
    // it grows by collections, not by calendar days.
    return last != LocalNow().ToDateString();
}

Zarno::DateTime ZarnoDataManager::LastRewared() const {
    const std::string stored = Store().GetString("last_rewarded", kDefaultLastRewarded);
    if (auto parsed = Zarno::DateTime::Parse(stored)) return *parsed;
    Log::Warning("ZarnoDataManager: stored last_rewarded \"", stored, "\" is not a date; using ",
                 kDefaultLastRewarded);
    // Dereferenced without a check, so kDefaultLastRewarded must remain text that Parse accepts.
    return *Zarno::DateTime::Parse(kDefaultLastRewarded);
}

void ZarnoDataManager::SetLastRewared(Zarno::DateTime when) {
    Store().SetString("last_rewarded", when.ToString());
    Store().Flush();
}

DifficultyLevel ZarnoDataManager::Difficulty() const {
    const int stored = GetInt("local_difficulty", static_cast<int>(DifficultyLevel::MEDIUM));
    return static_cast<DifficultyLevel>(stored);
}

void ZarnoDataManager::SetDifficulty(DifficultyLevel level) {
    SetIntAndFlush("local_difficulty", static_cast<int>(level));
}
// Tells a stored MEDIUM from the MEDIUM that Difficulty returns when nothing has been chosen.
bool ZarnoDataManager::HasDifficulty() const {
    return Store().HasKey("local_difficulty");
}
int ZarnoDataManager::MaxPassedLevel() const {
    return GetInt("max_passed_level", 0);
}
// Stores the number as given, even when it is lower than the current one; keeping the maximum is
// up to the caller.
void ZarnoDataManager::SetMaxPassedLevel(int level) {
    SetIntAndFlush("max_passed_level", level);
}
int ZarnoDataManager::AppStart() const {
    return GetInt("app_start", 0);
}
void ZarnoDataManager::SetAppStart(int count) {
    SetIntAndFlush("app_start", count);
}
bool ZarnoDataManager::AppRated() const {
    return GetFlag("app_rated");
}
void ZarnoDataManager::SetAppRated(bool rated) {
    // Writes 0 as well as 1, so unlike SetFlag it can take the mark back.
    SetIntAndFlush("app_rated", rated ? 1 : 0);
}
int ZarnoDataManager::InUseBall() const {
    return GetInt("in_use_ball", 0);
}
void ZarnoDataManager::SetInUseBall(int index) {
    // The index is not checked here; CurrentBall clamps it when it is read.
    SetIntAndFlush("in_use_ball", index);
}

bool ZarnoDataManager::CanUseBall(const BallData& ball) const {
    return ball.type == BallType::Default || IsBallOwned(ball.id);
}

// Adds up the levels in memory, not the star achievement. eatStars is a level's best result, so
// replaying a level adds only its improvement.
int ZarnoDataManager::LevelStars() const {
    int stars = 0;
    for (const ThemeData& theme : themes) {
        for (const auto& level : theme.LevelDatas) stars += level->eatStars;
    }
    return stars;
}

void RegisterProgressComponents(Zarno::ComponentFactory& factory) {
    // The starting amounts and catalogues must be in place before OnCreate, which reads them. It
    // overwrites SelectedTheme, SelectedLevel, coins, gems and ReviveRewarded, so values given to
    // those earlier do not last.
    factory.Register<ZarnoDataManager>("ZarnoDataManager")
        .Field("startingCoins", &ZarnoDataManager::startingCoins)
        .Field("startingGems", &ZarnoDataManager::startingGems)
        .Field("themes", &ZarnoDataManager::themes)
        .Field("balls", &ZarnoDataManager::balls)
        .Field("archievementJSON", &ZarnoDataManager::archievementJSON)
        .Field("dailyRewardDays", &ZarnoDataManager::dailyRewardDays)
        .Field("SelectedTheme", &ZarnoDataManager::SelectedTheme)
        .Field("SelectedLevel", &ZarnoDataManager::SelectedLevel)
        .Field("coins", &ZarnoDataManager::coins)
        .Field("gems", &ZarnoDataManager::gems)
        .Field("ReviveRewarded", &ZarnoDataManager::ReviveRewarded)
        .Handler("InitPlayLevel", &ZarnoDataManager::InitPlayLevel)
        .Handler("CreateLevelDatas", &ZarnoDataManager::CreateLevelDatas)
        .Handler("UpdateCoins", &ZarnoDataManager::UpdateCoins)
        .Handler("UpdateGems", &ZarnoDataManager::UpdateGems)
        .Handler("UnlockTheme", &ZarnoDataManager::UnlockTheme)
        .Handler("BuyBall", &ZarnoDataManager::BuyBall)
        .Handler("SetInUseBall", &ZarnoDataManager::SetInUseBall)
        .Handler("SetMaxPassedLevel", &ZarnoDataManager::SetMaxPassedLevel)
        .Handler("SetDailyRewarded", &ZarnoDataManager::SetDailyRewarded);
}

}  // namespace Fendrik
