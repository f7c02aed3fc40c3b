#include "screens/ScreenComponents.h"

#include "platform/core/ComponentFactory.h"
#include "screens/BaseScene.h"
#include "screens/MessagePopupDialog.h"
#include "screens/SplashScene.h"
#include "screens/StartScene.h"

namespace Fendrik {

void RegisterScreenComponents(Zarno::ComponentFactory& factory) {
    factory.Register<BaseScene>("BaseScene")
        .Field("coinsText", &BaseScene::coinsText)
        .Field("gemsText", &BaseScene::gemsText)
        .Field("messagePopup", &BaseScene::messagePopup)
        .Field("sceneLoading", &BaseScene::sceneLoading)
        .Handler("UpdateCurrency", &BaseScene::UpdateCurrency)
        .Handler("LoadScene", &BaseScene::LoadScene)
        .Handler("OnCloseWindowClicked", &BaseScene::OnCloseWindowClicked);
    factory.Register<SplashScene, BaseScene>("SplashScene").Field("processBar", &SplashScene::processBar);
    factory.Register<StartScene, BaseScene>("StartScene")
        .Handler("OnPlayClicked", &StartScene::OnPlayClicked);
    factory.Register<MessagePopupDialog>("MessagePopupDialog")
        .Field("titleText", &MessagePopupDialog::titleText)
        .Field("contentText", &MessagePopupDialog::contentText)
        .Handler("OnCloseClicked", &MessagePopupDialog::OnCloseClicked);
}

}  // namespace Fendrik
