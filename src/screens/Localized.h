#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "services/ZarnoLocalizationManager.h"

namespace Fendrik {

// The language table's text for `key`, or `fallback` when the key is missing or no localization
// manager runs (a screen opened on its own).
inline std::string Localized(Zarno::Engine& engine, const std::string& key, const std::string& fallback) {
    const ZarnoLocalizationManager* texts = ZarnoLocalizationManager::Instance(engine);
    return texts != nullptr ? texts->GetValue(key, fallback) : fallback;
}

}  // namespace Fendrik
