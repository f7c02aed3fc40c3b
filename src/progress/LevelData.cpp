/*
 * Holds one level's progress in memory and mirrors it to a JSON record in the manager's store. The
 * constructor fills the members from that record; starting a level, hitting a coin and passing
 * change the members first and then write the whole record again through SaveData. Wallet coins
 * and star achievements are passed on to the manager, which keeps them under keys of its own.
 */
#include "progress/LevelData.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/RecordJson.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {
namespace {

// What is taken back from a stored record: the theme and index come from the catalogue.
struct StoredProgress {
    int eatStars = 0;
    int eatCoins = 0;
    std::vector<int> eatCoinsSet;
    int status = 0;
    template <class V>
    void Fields(V&& v) {
        v("eatStars", eatStars);
        v("eatCoins", eatCoins);
        v("eatCoinsSet", eatCoinsSet);
        v("status", status);
    }
};

// The stored form, field for field: the level's place, then its progress.
struct StoredLevel : StoredProgress {
    std::string theme;
    int levelNo = 0;
    template <class V>
    void Fields(V&& v) {
        v("theme", theme);
        v("levelNo", levelNo);
        StoredProgress::Fields(v);
    }
};

}  // namespace

LevelData::LevelData(std::string themeName, int index, ZarnoDataManager& manager)
    : theme(std::move(themeName)), levelNo(index), manager_(&manager) {
    // Uses the members, since themeName has already been moved from.
    const std::string stored = manager.GetSaveLevel(theme, levelNo);
    if (stored.empty()) return;
    // Read into a local, so a record that fails halfway leaves the members at their defaults.
    StoredProgress p;
    std::string error;
    // The range check guards the cast below: 0 to 2 are named states, while 3 or -1 rejects the
    // whole record.
    if (!Zarno::RecordJson::Read(stored, p, &error) || p.status < 0 || p.status > 2) {
        if (error.empty()) error = "status " + std::to_string(p.status) + " out of range";
        // Records are only written by SaveData; an unreadable one starts the level afresh.
        Zarno::Log::Warning("ZarnoDataManager: level record ", theme, "/", levelNo, " unreadable (", error,
                            "), starting it fresh");
        return;
    }
    eatStars = p.eatStars;
    eatCoins = p.eatCoins;
    eatCoinsSet = std::move(p.eatCoinsSet);
    status = static_cast<LevelStatus>(p.status);
}

std::string LevelData::ToJson() const {
    return Zarno::RecordJson::Write(
        StoredLevel{{eatStars, eatCoins, eatCoinsSet, static_cast<int>(status)}, theme, levelNo});
}

void LevelData::SaveData() {
    manager_->SaveLevel(theme, levelNo, ToJson());
}

void LevelData::OnLevelStart() {
    // Replaying a passed level keeps its status and writes nothing.
    if (status != LevelStatus::Normal) return;
    status = LevelStatus::Notpass;
    SaveData();
}

void LevelData::HitCoins(int index, int val) {
    // Counts hits, not value: a coin with val 5 adds 1 here and 5 to the wallet.
    ++eatCoins;
    eatCoinsSet.push_back(index);
    manager_->UpdateCoins(val);
    if (status != LevelStatus::Passed) status = LevelStatus::Notpass;
    SaveData();
}

void LevelData::OnLevelPass(int stars) {
    // Only stars beyond the level's best are new to the player.
    const int gained = stars - eatStars;
    // Raised only after the difference is taken: a best of 2 and a pass with 3 gains 1, while a
    // pass with 1 gains nothing and keeps 2.
    eatStars = std::max(eatStars, stars);
    status = LevelStatus::Passed;
    SaveData();
    if (gained > 0) manager_->Achievement(AchievementType::Star, gained);
}

void LevelData::ResetData() {
    manager_->DeleteLevel(theme, levelNo);
    // Resets memory only; the key stays absent until the next save.
    Fresh();
}

void LevelData::Fresh() {
    eatStars = 0;
    eatCoins = 0;
    eatCoinsSet.clear();
    status = LevelStatus::Normal;
}

std::string LevelData::SceneName(const std::string& themeName, int levelIndex) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", levelIndex + 1);
    return "Level_" + themeName + "_" + number;
}

}  // namespace Fendrik
