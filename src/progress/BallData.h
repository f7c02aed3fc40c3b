#pragma once

#include <string>

#include "platform/core/References.h"

namespace Fendrik {

// Stored and compared as its integer value.
enum class CurrencyType : int { Coin = 0, Gem = 1 };

// Default balls are usable without buying; the shop lists Special balls apart.
enum class BallType : int { Default = 0, Skin = 1, Special = 2 };

// One ball of the catalogue, in shop order.
struct BallData {
    std::string id;  // the stored ownership key, and the stem of its texts id + "_name" / id + "_desc"
    std::string name;
    int price = 0;
    CurrencyType currencyType = CurrencyType::Coin;
    Zarno::TemplateRef ballTemplate;  // the ball a level spawns while this one is in use ("template")
    BallType type = BallType::Skin;
    std::string description;
    Zarno::AssetRef icon;
    bool Owned = false;  // run-time copy of the stored ownership, filled by the shop
    int Index = 0;       // position in the catalogue, filled by the shop

    template <class B>
    static void Describe(B& b) {
        b.Field("id", &BallData::id)
            .Field("name", &BallData::name)
            .Field("price", &BallData::price)
            .Field("currencyType", &BallData::currencyType)
            .Field("template", &BallData::ballTemplate)
            .Field("type", &BallData::type)
            .Field("description", &BallData::description)
            .Field("icon", &BallData::icon);
    }
};

}  // namespace Fendrik
