/*
 * Shows a message on a popup that the scene already holds and passes its closing on to whoever
 * asked for it. The static Show looks the popup up under the first canvas, fills it and makes it
 * visible; the close handler hides it and calls the stored listener.
 */
#include "screens/MessagePopupDialog.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void MessagePopupDialog::Show(Zarno::Engine& engine, const std::string& title, const std::string& content,
                              Callback action) {
    Zarno::Canvas* canvas = engine.FindFirst<Zarno::Canvas>();
    if (canvas == nullptr) return;
    Zarno::GameObject* popup = canvas->object().FindChild(kPath);
    auto* dialog = popup != nullptr ? popup->GetComponent<MessagePopupDialog>() : nullptr;
    if (dialog == nullptr) return;
    dialog->Show(title, content);
    // An empty action overwrites the old listener too, so closing this message can't run the
    // callback of an earlier one.
    dialog->OnCloseClickedListener = std::move(action);
    popup->SetActive(true);
}

// Changes the texts only; visibility and the listener are left to the static overload.
void MessagePopupDialog::Show(const std::string& title, const std::string& content) {
    if (Zarno::Text* t = titleText.Get()) t->SetText(title);
    if (Zarno::Text* c = contentText.Get()) c->SetText(content);
}

void MessagePopupDialog::OnCloseClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    object().SetActive(false);
    if (OnCloseClickedListener) OnCloseClickedListener();
}

void MessagePopupDialog::Register(Zarno::ComponentFactory& factory) {
    factory.Register<MessagePopupDialog>("MessagePopupDialog")
        .Field("titleText", &MessagePopupDialog::titleText)
        .Field("contentText", &MessagePopupDialog::contentText)
        .Handler("OnCloseClicked", &MessagePopupDialog::OnCloseClicked);
}

}  // namespace Fendrik
