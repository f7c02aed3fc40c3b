#pragma once

#include <map>
#include <string>

#include "progress/BallData.h"

namespace Fendrik {

class ZarnoDataManager;

// Counters are keyed by the member name ("achievement_" + name).
enum class AchievementType : int {
    Coin = 0,
    Star = 1,
    Kick = 2,
    Level = 3,
    Ball = 4,
    Win = 5,
    Fail = 6,
    Pass = 7
};

const char* AchievementTypeName(AchievementType type);

// One achievement of the catalogue (parsed from its JSON text).
class AchievementData {
public:
    int target = 0;
    std::string displayName;
    CurrencyType bonusType = CurrencyType::Coin;
    int bonus = 0;
    AchievementType type = AchievementType::Coin;
    std::string description;
    // The catalogue's own translations of the title and description, by language table ("chinese",
    // "chineseTw"); displayName stays the identity whatever the language.
    struct Texts {
        std::string displayName;
        std::string description;
    };
    std::map<std::string, Texts> translations;

    // The title and description as the catalogue writes them for that language table, else as written.
    const std::string& DisplayNameIn(const std::string& table) const;
    const std::string& DescriptionIn(const std::string& table) const;

    // "achievement_claimed_" + the letters and digits of displayName, lower-cased.
    std::string Indentify() const;
    bool Reached() const;
    bool Claimed() const;
    // Stores 1 under Indentify() (whatever the value) and flushes.
    void SetClaimed(bool value);
    // Claimed first; then unreached before reached; anything else equal.
    int CompareTo(const AchievementData& other) const;

    void Attach(ZarnoDataManager& manager) { manager_ = &manager; }

private:
    ZarnoDataManager* manager_ = nullptr;
};

}  // namespace Fendrik
