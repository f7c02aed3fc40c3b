/*
 * Answers an achievement's questions from two sources: its own catalogue fields and the player's
 * progress in the attached data manager. Until Attach is called, Reached and Claimed are false and
 * SetClaimed does nothing.
 */
#include "progress/AchievementData.h"

#include "progress/Utils.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {

const char* AchievementTypeName(AchievementType type) {
    switch (type) {
        case AchievementType::Coin:
            return "Coin";
        case AchievementType::Star:
            return "Star";
        case AchievementType::Kick:
            return "Kick";
        case AchievementType::Level:
            return "Level";
        case AchievementType::Ball:
            return "Ball";
        case AchievementType::Win:
            return "Win";
        case AchievementType::Fail:
            return "Fail";
        case AchievementType::Pass:
            return "Pass";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Coin";
}

const std::string& AchievementData::DisplayNameIn(const std::string& table) const {
    auto it = translations.find(table);
    // The reference points into this achievement, so it must not outlive it.
    return it != translations.end() && !it->second.displayName.empty() ? it->second.displayName : displayName;
}

const std::string& AchievementData::DescriptionIn(const std::string& table) const {
    auto it = translations.find(table);
    return it != translations.end() && !it->second.description.empty() ? it->second.description : description;
}

std::string AchievementData::Indentify() const {
    // The key is built from the title, so changing displayName can detach an achievement from its
    // stored claim.
    return "achievement_claimed_" + Utils::GetNumberAlpha(displayName);
}

bool AchievementData::Reached() const {
    return manager_ != nullptr && manager_->GetAchievement(type) >= target;
}

bool AchievementData::Claimed() const {
    return manager_ != nullptr && manager_->GetFlag(Indentify());
}

void AchievementData::SetClaimed(bool) {
    if (manager_ != nullptr) manager_->SetFlag(Indentify());
}

int AchievementData::CompareTo(const AchievementData& other) const {
    const bool claimed = Claimed();
    const bool otherClaimed = other.Claimed();
    // Claimed decides before reached is looked at: a claimed achievement sorts ahead of an
    // unclaimed one whether or not either is reached.
    if (claimed != otherClaimed) return claimed ? -1 : 1;
    const bool reached = Reached();
    const bool otherReached = other.Reached();
    if (reached != otherReached) return reached ? 1 : -1;
    return 0;
}

}  // namespace Fendrik
