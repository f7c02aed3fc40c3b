#include "screens/ScreenComponents.h"

#include "platform/core/ComponentFactory.h"
#include "screens/BaseScene.h"
#include "screens/MainScene.h"
#include "screens/MessagePopupDialog.h"
#include "screens/PageView.h"
#include "screens/RateUs.h"
#include "screens/SplashScene.h"

namespace Fendrik {

void RegisterScreenComponents(Zarno::ComponentFactory& factory) {
    BaseScene::Register(factory);
    SplashScene::Register(factory);
    MessagePopupDialog::Register(factory);
    MainScene::Register(factory);
    RateUs::Register(factory);
    PageView::Register(factory);
}

}  // namespace Fendrik
