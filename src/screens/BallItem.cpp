/*
 * Drives one shop card from a record that stays in the data manager's catalogue, of which the card
 * keeps only the index. Setup must run before OnStart, because OnStart fills the labels from that
 * record and leaves the card untouched without one. Refresh derives the visible buttons from the
 * record and the ball in use. Buying and using change the manager first, then refresh this card,
 * then tell the listener, so a listener finds the new state in place.
 */
#include "screens/BallItem.h"

#include <string>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "progress/ZarnoDataManager.h"
#include "screens/Localized.h"
#include "screens/MessagePopupDialog.h"
#include "services/CloudStat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// A handle that resolves to nothing is skipped, so a card may lack some of these parts.
void Show(const Zarno::ObjectHandle& object, bool shown) {
    if (Zarno::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Looks the record up on each call, so no pointer into the vector is kept that a reallocation
// could leave dangling. Before Setup the index is -1, which gives nullptr.
BallData* BallItem::ballData() const {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr || ballIndex_ < 0 || ballIndex_ >= static_cast<int>(data->balls.size()))
        return nullptr;
    return &data->balls[static_cast<std::size_t>(ballIndex_)];
}

void BallItem::Setup(int index) {
    ballIndex_ = index;
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // `data` needs no check here, as ballData() finds a record only when the manager exists. The
    // flag is written into the shared record, not into the card.
    if (BallData* ball = ballData()) ball->Owned = data->IsBallOwned(ball->id);
}

void BallItem::OnStart() {
    const BallData* ball = ballData();
    if (ball == nullptr) return;
    const std::string price = std::to_string(ball->price);
    if (Zarno::Text* t = title.Get()) t->SetText(Localized(engine(), ball->id + "_name", ball->name));
    // Both price labels get the same number; Refresh decides which currency's button is seen.
    if (Zarno::Text* t = priceCoin.Get()) t->SetText(price);
    if (Zarno::Text* t = priceGem.Get()) t->SetText(price);
    if (Zarno::Text* t = description.Get())
        t->SetText(Localized(engine(), ball->id + "_desc", ball->description));
    if (Zarno::RawImage* picture = icon.Get()) picture->texture = ball->icon;
    Refresh();
}

void BallItem::Refresh() {
    const BallData* ball = ballData();
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (ball == nullptr || data == nullptr) return;
    Show(Selected, false);
    // A Default ball counts as usable even with Owned false, so it skips the buy buttons.
    if (!ball->Owned && ball->type != BallType::Default) {
        Show(OffFrame, true);
        Show(OnFrame, false);
        Show(useButton, false);
        Show(usingButton, false);
        Show(coinBuyButton, ball->currencyType == CurrencyType::Coin);
        Show(gemBuyButton, ball->currencyType == CurrencyType::Gem);
        return;
    }
    Show(coinBuyButton, false);
    Show(gemBuyButton, false);
    Show(OnFrame, true);
    Show(OffFrame, false);
    const bool inUse = ball->Index == data->InUseBall();
    Show(usingButton, inUse);
    Show(Selected, inUse);
    Show(useButton, !inUse);
}

void BallItem::OnItemBuyClicked() {
    BallData* ball = ballData();
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // An owned ball is turned away here, so a second press cannot charge for it again.
    if (ball == nullptr || data == nullptr || ball->Owned) return;
    ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine());
    // Captures the locals by reference, so it must not be kept beyond this call. It runs before
    // any balance has changed.
    auto refuse = [&](const char* titleKey, const char* title, const char* contentKey, const char* content) {
        if (sound != nullptr) sound->PlayWarningSound();
        MessagePopupDialog::Show(engine(), Localized(engine(), titleKey, title),
                                 Localized(engine(), contentKey, content));
        if (OnBuyBallListenner) OnBuyBallListenner();
    };
    std::string kind;
    if (ball->currencyType == CurrencyType::Gem) {
        // At a price of 100, a balance of 100 passes and leaves 0, while 99 is refused.
        if (data->gems < ball->price) {
            refuse("notenoughgems", "Not Enough Gems", "notenoughgemsball",
                   "You do not have enough gems to buy this ball.");
            return;
        }
        data->UpdateGems(-ball->price);
        kind = "gem";
    } else if (ball->currencyType == CurrencyType::Coin) {
        if (data->coins < ball->price) {
            refuse("notenoughcoins", "Not Enough Coins", "notenoughcoinsball",
                   "You do not have enough coins to buy this ball.");
            return;
        }
        data->UpdateCoins(-ball->price);
        kind = "coin";
    } else {
        // A currency the shop does not know cannot be paid.
        if (OnBuyBallListenner) OnBuyBallListenner();
        return;
    }
    // The manager records the purchase by id; the flag is set as well because Refresh reads only
    // the flag.
    data->BuyBall(ball->id);
    ball->Owned = true;
    if (sound != nullptr) sound->PlayButtonSound();
    if (CloudStat* cloud = CloudStat::Instance(engine())) cloud->LogUnlockItem(ball->id, kind, ball->price);
    Refresh();
    if (OnBuyBallListenner) OnBuyBallListenner();
}

void BallItem::OnUseButtonClicked() {
    const BallData* ball = ballData();
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // Only an owned ball or a Default one may be put in use.
    if (ball == nullptr || data == nullptr || !data->CanUseBall(*ball)) return;
    // Read before it is overwritten. If this ball was already in use, the listener gets this
    // ball's own index.
    const int last = data->InUseBall();
    data->SetInUseBall(ball->Index);
    Refresh();
    if (OnUseBallListenner) OnUseBallListenner(last);
}

bool BallItem::IsBallAt(int index) const {
    const BallData* ball = ballData();
    // Compares the record's Index, the value used for the ball in use, and not the card's position
    // in the catalogue. A card without a record matches nothing.
    return ball != nullptr && ball->Index == index;
}

void BallItem::Register(Zarno::ComponentFactory& factory) {
    factory.Register<BallItem>("BallItem")
        .Field("title", &BallItem::title)
        .Field("priceCoin", &BallItem::priceCoin)
        .Field("priceGem", &BallItem::priceGem)
        .Field("description", &BallItem::description)
        .Field("OnFrame", &BallItem::OnFrame)
        .Field("OffFrame", &BallItem::OffFrame)
        .Field("Selected", &BallItem::Selected)
        .Field("icon", &BallItem::icon)
        .Field("coinBuyButton", &BallItem::coinBuyButton)
        .Field("gemBuyButton", &BallItem::gemBuyButton)
        .Field("useButton", &BallItem::useButton)
        .Field("usingButton", &BallItem::usingButton)
        .Field("ballIndex", &BallItem::ballIndex_)
        .RuntimeState()
        .Handler("OnItemBuyClicked", &BallItem::OnItemBuyClicked)
        .Handler("OnUseButtonClicked", &BallItem::OnUseButtonClicked);
}

}  // namespace Fendrik
