/*
 * Drives the real shop scene as a player would and checks three places together: the data
 * manager's balances, the preference store and what the cards show. A test first fills the wallet
 * and the store, then opens the scene, then calls the click handlers on cards found by their path.
 * Balls are identified in two ways: by id for cards and ownership keys, and by position in the
 * catalogue for the ball in use.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "screens/BallItem.h"
#include "screens/ScreenFixture.h"
#include "screens/ShopScene.h"

namespace Fendrik {
namespace {

// The game's shop scene over a small catalogue: the default ball, skins for coins and for gems, and
// special balls for either currency.
class ShopTest : public Test::ScreenFixture {
protected:
    // The order of this list matters, because the ball in use is stored as an index into it: 0 is
    // classic, 1 sunny, 3 golden. The manager is marked persistent so that it outlives the scene
    // switch in Open.
    void SetUp() override {
        ScreenFixture::SetUp();
        data_ = MakePersistentManager();
        data_->balls = {Ball("classic", BallType::Default, 0, CurrencyType::Coin),
                        Ball("sunny", BallType::Skin, 300, CurrencyType::Coin),
                        Ball("berry", BallType::Skin, 20, CurrencyType::Gem),
                        Ball("golden", BallType::Special, 2500, CurrencyType::Coin),
                        Ball("rainbow", BallType::Special, 120, CurrencyType::Gem)};
    }
    // Hides the fixture's function of the same name and extends its result with what a card
    // displays. The name set here is the title expected when the text table has no entry for the
    // ball.
    static BallData Ball(const char* id, BallType type, int price, CurrencyType currency) {
        BallData b = ProgressFixture::Ball(id, type);
        b.name = std::string("The ") + id;
        b.price = price;
        b.currencyType = currency;
        b.icon.path = std::string("ui/balls/") + id + ".png";
        return b;
    }
    // The update calls take a difference, not a total, so the wanted balance is reached by passing
    // the gap to the current one.
    void SetWallet(int coins, int gems) {
        data_->UpdateCoins(coins - data_->coins);
        data_->UpdateGems(gems - data_->gems);
    }
    // Call this after the wallet and the store are prepared. The shop_ pointer stays null until
    // then.
    void Open() {
        OpenScene("Shop");
        shop_ = ShopScene::Instance(engine_);
        ASSERT_NE(shop_, nullptr);
    }
    // The card's object is named after the ball's id. A wrong path has already been recorded as a
    // failure by At when null is returned.
    BallItem* Card(const std::string& list, const std::string& id) {
        Zarno::GameObject* card = At("Canvas/safe/list/content/" + list + "/" + id);
        return card != nullptr ? card->GetComponent<BallItem>() : nullptr;
    }
    // Reads only the object's own switch, unlike the fixture's path version, which also needs
    // active parents. The handle must refer to a live object.
    static bool Shown(const Zarno::ObjectHandle& o) { return o.Get()->activeSelf(); }
    std::string Label(const std::string& path) { return At(path)->GetComponent<Zarno::Text>()->text; }

    ZarnoDataManager* data_ = nullptr;
    ShopScene* shop_ = nullptr;
};

TEST_F(ShopTest, EachListEndsInOneFillerAndTheDefaultBallIsNeverForSale) {
    SetWallet(0, 0);
    store_->SetInt("in_use_ball", 1);  // sunny, bought earlier
    store_->SetInt("sunny", 1);
    Open();
    // A child without a BallItem is reported as a filler, so comparing whole lists checks the
    // order of the cards, the number of fillers and the filler's place at the end.
    auto names = [&](const std::string& list) {
        std::vector<std::string> out;
        for (Zarno::GameObject* child : At("Canvas/safe/list/content/" + list)->children()) {
            out.push_back(child->GetComponent<BallItem>() != nullptr ? child->name() : "filler");
        }
        return out;
    };
    EXPECT_EQ(names("skinBalls"), (std::vector<std::string>{"classic", "sunny", "berry", "filler"}));
    EXPECT_EQ(names("specialBalls"), (std::vector<std::string>{"golden", "rainbow", "filler"}));
    BallItem* classic = Card("skinBalls", "classic");
    EXPECT_FALSE(Shown(classic->coinBuyButton));
    EXPECT_FALSE(Shown(classic->gemBuyButton));
    EXPECT_TRUE(Shown(classic->useButton)) << "never bought, yet usable";
    EXPECT_TRUE(Shown(Card("skinBalls", "sunny")->usingButton));
    EXPECT_EQ(Card("skinBalls", "berry")->title.Get()->text, "The berry")
        << "no table entry: the built-in name";
    EXPECT_EQ(shop_->waveBall.Get()->texture.path, "ui/balls/sunny.png");
}

TEST_F(ShopTest, AnExactBalanceBuysTheBallAndOffersItsUse) {
    SetWallet(300, 3);
    Open();
    BallItem* sunny = Card("skinBalls", "sunny");
    ASSERT_TRUE(Shown(sunny->coinBuyButton));
    EXPECT_FALSE(Shown(sunny->gemBuyButton));
    EXPECT_EQ(sunny->priceCoin.Get()->text, "300");
    // The balance equals the price, 300 - 300 = 0, so this fails if the purchase demands more than
    // the price.
    sunny->OnItemBuyClicked();
    EXPECT_EQ(data_->coins, 0);
    EXPECT_EQ(store_->GetInt("coins", -1), 0);
    EXPECT_EQ(store_->GetInt("sunny", 0), 1);
    EXPECT_FALSE(Shown(sunny->coinBuyButton));
    EXPECT_TRUE(Shown(sunny->useButton));
    EXPECT_FALSE(Shown(sunny->usingButton)) << "buying does not put the ball in use";
    EXPECT_EQ(data_->InUseBall(), 0);
    EXPECT_EQ(Label("Canvas/safe/top/coins/count"), "0") << "the currency bar follows at once";
    EXPECT_EQ(Played("button"), 1);
    sunny->OnItemBuyClicked();  // owned now: nothing more
    EXPECT_EQ(data_->coins, 0);
    EXPECT_EQ(Played("button"), 1);
}

TEST_F(ShopTest, AGemBallWithTooFewGemsSpendsNothing) {
    // One gem short of the price of 20, with plenty of coins, so a card that checked or charged
    // the wrong currency would be noticed.
    SetWallet(5000, 19);
    Open();
    BallItem* berry = Card("skinBalls", "berry");
    ASSERT_TRUE(Shown(berry->gemBuyButton));
    berry->OnItemBuyClicked();
    EXPECT_EQ(data_->coins, 5000);
    EXPECT_EQ(data_->gems, 19);
    EXPECT_FALSE(store_->HasKey("berry"));
    EXPECT_TRUE(Shown(berry->gemBuyButton));
    EXPECT_EQ(Played("warning"), 1);
    EXPECT_TRUE(At("Canvas/popups/popup-message")->activeSelf());
    EXPECT_EQ(Label("Canvas/popups/popup-message/frame/title"), "Not Enough Gems");
    EXPECT_EQ(Label("Canvas/popups/popup-message/frame/content"),
              "You do not have enough gems to buy this ball.");
}

TEST_F(ShopTest, ASpecialBallPutInUseRefreshesTheOrdinaryCardThatWasInUse) {
    SetWallet(2500, 0);
    Open();
    BallItem* classic = Card("skinBalls", "classic");
    // The two cards sit in different lists, so the refresh has to reach beyond the list that was
    // clicked.
    BallItem* golden = Card("specialBalls", "golden");
    EXPECT_TRUE(Shown(classic->usingButton));
    EXPECT_TRUE(Shown(classic->Selected));
    golden->OnItemBuyClicked();
    EXPECT_EQ(data_->coins, 0);
    golden->OnUseButtonClicked();
    EXPECT_EQ(data_->InUseBall(), 3);
    // The default of -1 tells a missing key apart from a stored index.
    EXPECT_EQ(store_->GetInt("in_use_ball", -1), 3);
    EXPECT_TRUE(Shown(golden->usingButton));
    EXPECT_TRUE(Shown(golden->Selected));
    EXPECT_TRUE(Shown(classic->useButton));
    EXPECT_FALSE(Shown(classic->usingButton));
    EXPECT_FALSE(Shown(classic->Selected));
    EXPECT_EQ(shop_->waveBall.Get()->texture.path, "ui/balls/golden.png");
    // A ball that is neither owned nor a default one cannot be put in use.
    Card("specialBalls", "rainbow")->OnUseButtonClicked();
    // The rainbow ball was never bought, so the index stays at golden's 3.
    EXPECT_EQ(data_->InUseBall(), 3);
}

}  // namespace
}  // namespace Fendrik
