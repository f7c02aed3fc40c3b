/*
 * Fills the achievement list once at start-up and restores its order after a claim. BuildRows
 * first counts the visit in the data manager, then makes and sets up the rows, and only then sorts
 * them by moving siblings, judging each by the data copied into it. The filler is added after the
 * sort and remembered by handle, so that OnItemClaimed can push it behind a row that has just
 * moved to the end.
 */
#include "screens/AchievementScene.h"

#include <vector>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/Utils.h"
#include "progress/ZarnoDataManager.h"
#include "screens/AchievementItem.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void AchievementScene::OnStart() {
    BaseScene::OnStart();
    BuildRows();
}

void AchievementScene::BuildRows() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    Zarno::GameObject* list = listContainer.Get();
    if (list == nullptr) {
        Zarno::Log::Error("AchievementScene: no listContainer; the list stays empty");
        return;
    }
    std::vector<AchievementItem*> rows;
    if (data != nullptr) {
        // Every opening counts, before any row is built.
        data->Achievement(AchievementType::Level, 1);
        for (const AchievementData& a : data->GetAchievementList()) {
            Zarno::GameObject* row = engine().Instantiate(itemTemplate, list);
            // Ends the loop instead of skipping one entry; the rows made so far are still sorted,
            // and the filler is still tried.
            if (row == nullptr) break;
            row->SetLocalScale(Zarno::Vec3(1.0f));
            auto* item = row->GetComponent<AchievementItem>();
            if (item == nullptr) {
                Zarno::Log::Error("AchievementScene: the row template has no AchievementItem");
                engine().Destroy(row);
                break;
            }
            // Named by the achievement's identity, so that a row can be told from the others.
            row->SetName(Utils::GetNumberAlpha(a.displayName));
            item->Setup(a);
            // The callback holds a bare pointer to this screen, so a row must not call it once the
            // screen is gone.
            item->OnClaumedListener = [this] { OnItemClaimed(); };
            rows.push_back(item);
        }
    }
    // Claimed rows to the end, reached ones to the front (each in turn, so in reverse of their order).
    const int last = static_cast<int>(list->children().size()) - 1;
    // With A claimed, B reached, C unreached and D reached, A B C D becomes B C D A, B stays in
    // front, then D overtakes it: D B C A.
    for (AchievementItem* item : rows) {
        // Claimed is asked first, since a claimed achievement may count as reached too and would
        // then go to the front.
        if (item->data.Claimed()) {
            item->object().SetSiblingIndex(last);
        } else if (item->data.Reached()) {
            item->object().SetSiblingIndex(0);
        }
    }
    if (Zarno::GameObject* filler = engine().Instantiate(nullTemplate, list)) {
        filler->SetLocalScale(Zarno::Vec3(1.0f));
        nullGO = filler->handle();
    }
}

void AchievementScene::OnItemClaimed() {
    UpdateCurrency();
    Zarno::GameObject* filler = nullGO.Get();
    if (filler != nullptr && filler->parent() != nullptr) {
        filler->SetSiblingIndex(static_cast<int>(filler->parent()->children().size()) - 1);
    }
}

void AchievementScene::OnBackClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    LoadScene(kHomeScene);
}

void AchievementScene::Register(Zarno::ComponentFactory& factory) {
    factory.Register<AchievementScene, BaseScene>("AchievementScene")
        .Field("itemTemplate", &AchievementScene::itemTemplate)
        .CopiedAtCreation()
        .Field("nullTemplate", &AchievementScene::nullTemplate)
        .CopiedAtCreation()
        .Field("listContainer", &AchievementScene::listContainer)
        .Field("nullGO", &AchievementScene::nullGO)
        .RuntimeState()
        .Handler("OnItemClaimed", &AchievementScene::OnItemClaimed)
        .Handler("OnBackClicked", &AchievementScene::OnBackClicked);
}

}  // namespace Fendrik
