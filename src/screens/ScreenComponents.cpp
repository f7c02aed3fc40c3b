#include "screens/ScreenComponents.h"

#include "platform/core/ComponentFactory.h"
#include "screens/BaseScene.h"
#include "screens/MessagePopupDialog.h"
#include "screens/SplashScene.h"
#include "screens/StartScene.h"

namespace Fendrik {

void RegisterScreenComponents(Zarno::ComponentFactory& factory) {
    BaseScene::Register(factory);
    SplashScene::Register(factory);
    StartScene::Register(factory);
    MessagePopupDialog::Register(factory);
}

}  // namespace Fendrik
