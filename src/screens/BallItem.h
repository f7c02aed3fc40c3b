#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

struct BallData;

// One ball card of the shop, made from the shop's template: the ball's picture, name, description and
// price, a buy button for its currency while it is not owned, then the use button, or the in-use mark
// while it is the ball in use.
class BallItem : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Text> title;
    Zarno::ComponentRef<Zarno::Text> priceCoin;
    Zarno::ComponentRef<Zarno::Text> priceGem;
    Zarno::ComponentRef<Zarno::Text> description;
    Zarno::ObjectHandle OnFrame;   // the owned look
    Zarno::ObjectHandle OffFrame;  // the not-owned look
    Zarno::ObjectHandle Selected;  // the in-use highlight
    Zarno::ComponentRef<Zarno::RawImage> icon;
    Zarno::ObjectHandle coinBuyButton;
    Zarno::ObjectHandle gemBuyButton;
    Zarno::ObjectHandle useButton;
    Zarno::ObjectHandle usingButton;
    // Told the index of the ball that was in use before this one was put in use.
    std::function<void(int last)> OnUseBallListenner;
    // Told after every attempt to buy, paid or not.
    std::function<void()> OnBuyBallListenner;

    // Keeps the catalogue entry `index` (its record stays the manager's) and reads its ownership.
    void Setup(int index);
    // The card's record in the manager's catalogue, or nullptr.
    BallData* ballData() const;

    void OnStart() override;
    // Shows the buy button of the ball's currency, or the use button, or the in-use mark.
    void Refresh();
    // Pays the price when the balance reaches it (equal is enough) and records the ball as owned;
    // with too little, the warning and the message, and nothing is spent.
    void OnItemBuyClicked();
    // Puts the ball in use; the listener refreshes the card of the ball used before.
    void OnUseButtonClicked();
    bool IsBallAt(int index) const;

private:
    int ballIndex_ = -1;
};

}  // namespace Fendrik
