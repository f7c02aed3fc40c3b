#pragma once

#include <string>
#include <vector>

namespace Fendrik {

class ZarnoDataManager;

// Stored as its integer value.
enum class LevelStatus : int { Normal = 0, Notpass = 1, Passed = 2 };

// The progress of one level. Owned by the manager's theme catalogue for the whole run; the level scene
// keeps a pointer to it and changes it in place. Every change is saved (and flushed) at once.
class LevelData {
public:
    // Reads the stored record of level `index` of `theme`; an empty, missing or unreadable record gives
    // a fresh level (an unreadable one with a logged warning).
    LevelData(std::string theme, int index, ZarnoDataManager& manager);

    std::string theme;
    int levelNo = 0;
    int eatStars = 0;
    int eatCoins = 0;
    std::vector<int> eatCoinsSet;
    LevelStatus status = LevelStatus::Normal;

    // The stored text: compact JSON with the fields in declaration order.
    std::string ToJson() const;
    void SaveData();
    void OnLevelStart();
    void HitCoins(int index, int val);
    void OnLevelPass(int stars);
    void ResetData();

    // "Level_{0}_{1:D3}" with the theme word and the 1-based level number (at least three digits).
    static std::string SceneName(const std::string& themeName, int levelIndex);
    static std::string BonusSceneName(const std::string& levelSceneName) { return levelSceneName + "_bonus"; }

private:
    void Fresh();
    ZarnoDataManager* manager_;
};

}  // namespace Fendrik
