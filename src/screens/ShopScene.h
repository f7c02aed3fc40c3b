#pragma once

#include "platform/core/References.h"
#include "platform/ui/RawImage.h"
#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

class BallItem;

// The ball shop ("Shop"): every ball of the catalogue as a card, ordinary balls (Default and Skin) in
// one list and Special balls in another, each list ending in one filler card; a large picture of the
// ball in use; the currency bar follows every attempt to buy.
class ShopScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::RawImage> waveBall;  // the large picture of the ball in use
    Zarno::TemplateRef ballTemplate;                // one ball card, with a BallItem
    Zarno::TemplateRef nullBallTemplate;            // the filler card that ends each list
    Zarno::ObjectHandle skinBallContainer;
    Zarno::ObjectHandle specialallContainer;
    Zarno::ObjectHandle popupReward;  // only hidden here

    static ShopScene* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    void OnStart() override;
    void OnEscape() override { OnBackClicked(); }

    void SetWaveBall();
    // Every card's use listener: `last` is the ball that was in use before; its card is refreshed
    // (the ordinary list is searched first, only the first match counts).
    void OnBallUse(int last);
    void OnBackClicked();

private:
    void BuildLists();
    static BallItem* CardAt(Zarno::GameObject* container, int index);
};

}  // namespace Fendrik
