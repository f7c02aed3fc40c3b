/*
 * Passes one factory through the static Register functions of the screen components, so that it
 * knows their types, fields and handlers.
 */
#include "screens/ScreenComponents.h"

#include "platform/core/ComponentFactory.h"
#include "screens/AchievementItem.h"
#include "screens/AchievementScene.h"
#include "screens/BallItem.h"
#include "screens/BaseScene.h"
#include "screens/DailyReward.h"
#include "screens/DailyRewardScene.h"
#include "screens/HorizontalScrollSnap.h"
#include "screens/LevelItem.h"
#include "screens/LevelSelectScene.h"
#include "screens/MainScene.h"
#include "screens/MessagePopupDialog.h"
#include "screens/PageView.h"
#include "screens/RateUs.h"
#include "screens/RewardFlight.h"
#include "screens/ShopScene.h"
#include "screens/SplashScene.h"
#include "screens/StandaloneManagers.h"
#include "screens/ThemeItem.h"
#include "screens/TimerReward.h"

namespace Fendrik {

// A new screen component needs its own call here: including its header registers nothing, because
// Register is an ordinary static function that runs only when called.
void RegisterScreenComponents(Zarno::ComponentFactory& factory) {
    // BaseScene is registered ahead of the scenes that name it as their base, as SplashScene and
    // ShopScene do in their own Register functions.
    BaseScene::Register(factory);
    SplashScene::Register(factory);
    MessagePopupDialog::Register(factory);
    AchievementScene::Register(factory);
    AchievementItem::Register(factory);
    DailyRewardScene::Register(factory);
    DailyReward::Register(factory);
    TimerReward::Register(factory);
    RewardFlight::Register(factory);
    StandaloneManagers::Register(factory);
    HorizontalScrollSnap::Register(factory);
    LevelSelectScene::Register(factory);
    ThemeItem::Register(factory);
    LevelItem::Register(factory);
    ShopScene::Register(factory);
    BallItem::Register(factory);
    MainScene::Register(factory);
    RateUs::Register(factory);
    PageView::Register(factory);
}

}  // namespace Fendrik
