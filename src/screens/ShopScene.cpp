/*
 * Fills the shop from the data manager's balls and keeps it in step with what the cards report.
 * OnCreate prepares the picture and hides the popup, then OnStart builds the cards and gives each
 * the same two listeners. A use comes back through OnBallUse, which redraws the picture and the
 * card of the previous ball; a purchase attempt comes back as a currency update. Cards and balls
 * are matched by the ball's position in the catalogue.
 */
#include "screens/ShopScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/ZarnoDataManager.h"
#include "screens/BallItem.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

ShopScene* ShopScene::Instance(Zarno::Engine& engine) {
    return engine.FindCached<ShopScene>();
}

void ShopScene::OnCreate() {
    HideObject(popupReward.Get());
    SetWaveBall();
}

void ShopScene::OnStart() {
    BaseScene::OnStart();
    BuildLists();
}

void ShopScene::SetWaveBall() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    const BallData* ball = data != nullptr ? data->CurrentBall() : nullptr;
    // Without a data manager or a current ball the picture keeps the texture it has.
    if (Zarno::RawImage* picture = waveBall.Get(); picture != nullptr && ball != nullptr) {
        picture->texture = ball->icon;
    }
}

void ShopScene::BuildLists() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr) {
        Zarno::Log::Error("ShopScene: no ZarnoDataManager; the shop stays empty");
        return;
    }
    // The listeners hold a reference that is looked up on each call instead of a bare this, so a
    // call after the shop is gone does nothing.
    Zarno::ComponentRef<ShopScene> self(this);
    auto used = [self](int last) {
        if (ShopScene* shop = self.Get()) shop->OnBallUse(last);
    };
    auto bought = [self] {
        if (ShopScene* shop = self.Get()) shop->UpdateCurrency();
    };
    std::vector<BallData>& balls = data->AllBalls();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        BallData& ball = balls[i];
        // ball is a reference, so the index is written into the catalogue entry itself and equals
        // the position given to Setup below.
        ball.Index = static_cast<int>(i);
        Zarno::GameObject* container =
            ball.type == BallType::Special ? specialallContainer.Get() : skinBallContainer.Get();
        Zarno::GameObject* card = engine().Instantiate(ballTemplate, container);
        auto* item = card != nullptr ? card->GetComponent<BallItem>() : nullptr;
        if (item == nullptr) {
            Zarno::Log::Error("ShopScene: the ball template '", ballTemplate.path, "' gives no BallItem");
            if (card != nullptr) engine().Destroy(card);
            // Every card comes from the same template, so one without a BallItem ends the whole
            // build, fillers included.
            return;
        }
        // Named after the ball, so that a card can be found by the ball's id.
        card->SetName(ball.id);
        card->SetLocalPosition(Zarno::Vec3(0.0f));
        card->SetLocalRotation(Zarno::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        card->SetLocalScale(Zarno::Vec3(1.0f));
        item->Setup(static_cast<int>(i));
        item->OnUseBallListenner = used;
        item->OnBuyBallListenner = bought;
    }
    // The fillers are added after all the cards, which puts them last in their lists.
    for (Zarno::GameObject* container : {skinBallContainer.Get(), specialallContainer.Get()}) {
        if (container == nullptr) continue;
        if (Zarno::GameObject* filler = engine().Instantiate(nullBallTemplate, container)) {
            filler->SetLocalScale(Zarno::Vec3(1.0f));
        }
    }
}

BallItem* ShopScene::CardAt(Zarno::GameObject* container, int index) {
    if (container == nullptr) return nullptr;
    // Only direct children are searched, and those without a BallItem are passed over.
    for (Zarno::GameObject* child : container->children()) {
        auto* item = child->GetComponent<BallItem>();
        if (item != nullptr && item->IsBallAt(index)) return item;
    }
    return nullptr;
}

void ShopScene::OnBallUse(int last) {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    // The picture is read from the current ball, so a card must have made its ball current before
    // it calls this listener.
    SetWaveBall();
    BallItem* previous = CardAt(skinBallContainer.Get(), last);
    if (previous == nullptr) previous = CardAt(specialallContainer.Get(), last);
    if (previous != nullptr) previous->Refresh();
}

void ShopScene::OnBackClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    LoadScene(kHomeScene);
}

void ShopScene::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ShopScene, BaseScene>("ShopScene")
        .Field("waveBall", &ShopScene::waveBall)
        .Field("ballTemplate", &ShopScene::ballTemplate)
        .Field("nullBallTemplate", &ShopScene::nullBallTemplate)
        .Field("skinBallContainer", &ShopScene::skinBallContainer)
        .Field("specialallContainer", &ShopScene::specialallContainer)
        .Field("popupReward", &ShopScene::popupReward)
        .Handler("SetWaveBall", &ShopScene::SetWaveBall)
        .Handler("OnBallUse", &ShopScene::OnBallUse)
        .Handler("OnBackClicked", &ShopScene::OnBackClicked);
}

}  // namespace Fendrik
