#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progress/LevelData.h"

namespace Fendrik {

class ZarnoDataManager;

// One theme of the catalogue, in display order.
struct ThemeData {
    std::string displayName;
    std::string name;  // the theme's word in stored keys and level scene names
    int levelNumbers = 0;
    int requireStars = 0;
    bool comming = false;  // coming soon: shown, never opened
    bool defaultLocked = false;

    // Built by the manager at creation: index = level number - 1.
    std::vector<std::shared_ptr<LevelData>> LevelDatas;
    int Index = 0;

    // Locked until unlocked with stars, when the theme starts locked.
    bool Locked() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("displayName", &ThemeData::displayName)
            .Field("name", &ThemeData::name)
            .Field("levelNumbers", &ThemeData::levelNumbers)
            .Field("requireStars", &ThemeData::requireStars)
            .Field("comming", &ThemeData::comming)
            .Field("defaultLocked", &ThemeData::defaultLocked);
    }

private:
    friend class ZarnoDataManager;
    ZarnoDataManager* manager_ = nullptr;
};

}  // namespace Fendrik
