/*
 * Copies a language-table entry into the label on the same object, turning each written "\n" into
 * a real line break on the way. UpdateText does all the work, at the component's start or whenever
 * it is called again.
 */
#include "services/LocalizationText.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "services/ZarnoLocalizationManager.h"

namespace Fendrik {

void LocalizationText::UpdateText() {
    ZarnoLocalizationManager* manager = ZarnoLocalizationManager::Instance(engine());
    Zarno::Text* label = object().GetComponent<Zarno::Text>();
    if (manager == nullptr || label == nullptr) return;
    const auto& table = manager->dic();
    auto it = table.find(key);
    if (it == table.end()) return;
    // "\n" written in a table is a line break in a label (lookups keep the two characters).
    const std::string& stored = it->second;
    std::string value;
    // The text can only shrink below, so this capacity is enough.
    value.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The bounds check lets a lone backslash at the very end be copied as it is.
        if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
            value += '\n';
            ++i;
        } else {
            value += stored[i];
        }
    }
    label->SetText(std::move(value));
}

void LocalizationText::Register(Zarno::ComponentFactory& factory) {
    factory.Register<LocalizationText>("LocalizationText")
        .Field("key", &LocalizationText::key)
        .Handler("UpdateText", &LocalizationText::UpdateText);
}

}  // namespace Fendrik
