#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/AchievementData.h"

namespace Fendrik {

// Reads the achievement catalogue: a JSON array of objects with "target", "displayName", "bonusType"
// (a CurrencyType), "bonus", "type" (an AchievementType) and "description", and optionally
// "translations": {"chinese": {"displayName", "description"}, "chineseTw": {...}}.
class AchievementCatalogue {
public:
    // The achievements in catalogue order. A text that is not a JSON array gives none; an entry that
    // is not an achievement is skipped. Each problem is one line: "[index]: what is wrong" (or the
    // JSON reader's message).
    static std::vector<AchievementData> Parse(std::string_view text, std::vector<std::string>& problems);
    // Achievements whose claimed flags would collide: two titles that reduce to the same identity, or a
    // title without a letter or digit. One line each, by catalogue index.
    static std::vector<std::string> IdentityProblems(const std::vector<AchievementData>& achievements);
};

}  // namespace Fendrik
