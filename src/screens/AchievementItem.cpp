/*
 * Shows one achievement as a row and pays its bonus when claimed. OnStart fills in the texts and
 * the progress bar from the row's data and the manager's counter, so the data must be assigned
 * before it runs; Refresh then picks the buttons and the currency icon. A claim marks the data,
 * pays the wallet, starts the reward flight, moves the row to the end and refreshes it, before
 * telling the listener.
 */
#include "screens/AchievementItem.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "progress/ZarnoDataManager.h"
#include "screens/RewardFlight.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

namespace {
void Show(const Zarno::ObjectHandle& handle, bool shown) {
    // An unresolved handle is skipped, so a row may lack some of these objects.
    if (Zarno::GameObject* o = handle.Get()) o->SetActive(shown);
}
}  // namespace

float AchievementItem::Progress(int counter, int target) {
    // Tested before dividing, so a target of 0 with a counter of 0 gives a full bar instead of a
    // division by zero. A counter of 3 with a target of 4 gives 0.75.
    if (counter >= target) return 1.0f;
    return static_cast<float>(counter) / static_cast<float>(target);
}

// Gives the name of the catalogue's text table for the current language. An empty name stands for
// a language without a table here, no language chosen or no localization manager.
std::string AchievementItem::LanguageTable() const {
    const ZarnoLocalizationManager* lang = ZarnoLocalizationManager::Instance(engine());
    const std::optional<Zarno::Language> current = lang != nullptr ? lang->CurrentLang() : std::nullopt;
    if (!current) return {};
    if (*current == Zarno::Language::Chinese || *current == Zarno::Language::ChineseSimplified)
        return "chinese";
    if (*current == Zarno::Language::ChineseTraditional) return "chineseTw";
    return {};
}

void AchievementItem::OnStart() {
    // The catalogue's own texts (in the player's language where the catalogue has them).
    const std::string table = LanguageTable();
    if (Zarno::Text* t = displayNameText.Get()) t->SetText(data.DisplayNameIn(table));
    if (Zarno::Text* t = descriptionText.Get()) t->SetText(data.DescriptionIn(table));
    if (Zarno::Text* t = bonusText.Get()) t->SetText(std::to_string(data.bonus));
    const ZarnoDataManager* manager = ZarnoDataManager::Instance(engine());
    // Without a manager the counter is 0, so the row still opens.
    const int counter = manager != nullptr ? manager->GetAchievement(data.type) : 0;
    if (Zarno::Image* bar = slider.Get()) bar->SetFillAmount(Progress(counter, data.target));
    Refresh();
}

// Exactly one of the three buttons is switched on: claimed, ready to claim, or not yet reached.
// The bar is left alone, as only OnStart sets it.
void AchievementItem::Refresh() {
    const bool claimed = data.Claimed();
    if (claimed) {
        Show(onButton, false);
        Show(offButton, false);
        Show(claimedButton, true);
        Show(gradientEffect, false);
    } else {
        const bool reached = data.Reached();
        Show(claimedButton, false);
        Show(gradientEffect, true);
        Show(onButton, reached);
        Show(offButton, !reached);
    }
    const bool gem = data.bonusType == CurrencyType::Gem;
    Show(gemIcon, gem);
    Show(coinIcon, !gem);
}

void AchievementItem::OnClaimClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlaySuccessSound();
    data.SetClaimed(true);
    if (ZarnoDataManager* manager = ZarnoDataManager::Instance(engine())) {
        if (data.bonusType == CurrencyType::Gem) {
            manager->UpdateGems(data.bonus);
        } else {
            manager->UpdateCoins(data.bonus);
        }
    }
    // The bonus flies from the claim button, before the row moves away.
    if (RewardFlight* flight = engine().FindFirst<RewardFlight>()) {
        const Zarno::GameObject* from = onButton.Get();
        // Starts from the row itself when the claim button does not resolve.
        flight->Launch(from != nullptr ? *from : object(), data.bonusType, data.bonus);
    }
    if (Zarno::GameObject* parent = object().parent()) {
        // The last position among the siblings is their count minus one: with 6 rows the claimed
        // one goes to index 5.
        object().SetSiblingIndex(static_cast<int>(parent->children().size()) - 1);
    }
    Refresh();
    // Called last, so the listener finds the bonus paid and the row already moved and redrawn.
    if (OnClaumedListener) OnClaumedListener();
}

void AchievementItem::Register(Zarno::ComponentFactory& factory) {
    factory.Register<AchievementItem>("AchievementItem")
        .Field("displayNameText", &AchievementItem::displayNameText)
        .Field("descriptionText", &AchievementItem::descriptionText)
        .Field("bonusText", &AchievementItem::bonusText)
        .Field("onButton", &AchievementItem::onButton)
        .Field("offButton", &AchievementItem::offButton)
        .Field("claimedButton", &AchievementItem::claimedButton)
        .Field("gemIcon", &AchievementItem::gemIcon)
        .Field("coinIcon", &AchievementItem::coinIcon)
        .Field("slider", &AchievementItem::slider)
        .Field("gradientEffect", &AchievementItem::gradientEffect)
        .Handler("OnClaimClicked", &AchievementItem::OnClaimClicked)
        .Handler("Refresh", &AchievementItem::Refresh);
}

}  // namespace Fendrik
