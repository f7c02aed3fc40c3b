/*
 * Runs what the screens share: the currency labels, the Escape key and the switch to another
 * scene. OnFrame compares the wallet with the last shown balances and rewrites the labels only on
 * a difference, then gives Escape to an open popup before the screen itself. LoadScene raises the
 * overlay and leaves the rest to the DoLoadScene routine, which keeps its progress in `async`.
 */
#include "screens/BaseScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "progress/ZarnoDataManager.h"
#include "screens/MessagePopupDialog.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void BaseScene::OnStart() {
    HideObject(messagePopup.Get());
    HideObject(sceneLoading.Get());
    UpdateCurrency();
}

void BaseScene::OnFrame() {
    // Rewards, pick-ups and purchases change the wallet from many places; the bar follows it.
    if (const ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) {
        if (data->coins != shownCoins_ || data->gems != shownGems_) UpdateCurrency();
    }
    const auto* input = engine().GetSystem<Zarno::InputSystem>();
    if (input == nullptr || !input->WasPressed(Zarno::Key::Escape)) return;
    Zarno::GameObject* popup = messagePopup.Get();
    // An open popup uses up the key press, so one press never both closes it and leaves the
    // screen.
    if (popup != nullptr && popup->activeInHierarchy()) {
        if (auto* dialog = popup->GetComponent<MessagePopupDialog>()) {
            dialog->OnCloseClicked();
        } else {
            popup->SetActive(false);
        }
        return;
    }
    OnEscape();
}

void BaseScene::UpdateCurrency() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    auto show = [](Zarno::Text* label, int value) {
        if (label == nullptr) return;
        label->SetText(std::to_string(value));
        if (auto* rect = label->object().GetComponent<Zarno::RectTransform>()) rect->ForceRebuildLayout();
    };
    // Remembered even when a label is absent; otherwise OnFrame would see a difference on every
    // frame.
    shownCoins_ = data != nullptr ? data->coins : 0;
    shownGems_ = data != nullptr ? data->gems : 0;
    show(coinsText.Get(), shownCoins_);
    show(gemsText.Get(), shownGems_);
}

void BaseScene::HideObject(Zarno::GameObject* obj) {
    if (obj != nullptr) obj->SetActive(false);
}

void BaseScene::LoadScene(const std::string& scene) {
    if (Zarno::GameObject* overlay = sceneLoading.Get()) overlay->SetActive(true);
    StartRoutine(DoLoadScene(scene));
}

void BaseScene::OnCloseWindowClicked(Zarno::GameObject* window) {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    HideObject(window);
}

// Takes the name by value: the routine outlives the call that started it, and a reference could
// dangle after the first wait.
Zarno::Routine BaseScene::DoLoadScene(std::string scene) {
    async = engine().LoadSceneAsync(scene);
    async->SetAllowActivation(false);
    while (!async->isDone()) {
        // Below 0.9 the progress is looked at again every half second; from there on activation is
        // allowed and the check runs every frame.
        if (async->progress() < 0.9f) {
            co_await Zarno::WaitSeconds(0.5f);
        }
        async->SetAllowActivation(true);
        co_await Zarno::NextFrame();
    }
    if (async->failed()) {
        // The player must never be left behind the loading overlay: a screen that cannot be opened
        // brings them home instead.
        Zarno::Log::Error("BaseScene: cannot open ", scene, "; ", async->error());
        HideObject(sceneLoading.Get());
        // If the start screen itself fails, nothing more is tried, which keeps the fallback from
        // calling itself without end.
        if (scene != kHomeScene) LoadScene(kHomeScene);
    }
}

void BaseScene::Register(Zarno::ComponentFactory& factory) {
    factory.Register<BaseScene>("BaseScene")
        .Field("coinsText", &BaseScene::coinsText)
        .Field("gemsText", &BaseScene::gemsText)
        .Field("messagePopup", &BaseScene::messagePopup)
        .Field("sceneLoading", &BaseScene::sceneLoading)
        .Handler("UpdateCurrency", &BaseScene::UpdateCurrency)
        .Handler("LoadScene", &BaseScene::LoadScene)
        .Handler("OnCloseWindowClicked", &BaseScene::OnCloseWindowClicked);
}

}  // namespace Fendrik
