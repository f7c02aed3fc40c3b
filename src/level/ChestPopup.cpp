/*
 * Links the chest dialog's two clips: the event at the end of the first starts a routine that
 * pauses, then plays the second.
 */
#include "level/ChestPopup.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ChestPopup::OnOpenCoinsOrGemEnd() {
    StartRoutine(ShowFollowUp());
}

Zarno::Routine ChestPopup::ShowFollowUp() {
    co_await Zarno::WaitSeconds{kFollowUpDelay};
    // Looked up only after the wait; without a player nothing is played.
    if (auto* player = object().GetComponent<Zarno::ClipPlayer>()) player->Play("result-success-chest-popup");
}

void ChestPopup::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ChestPopup>("ChestPopup")
        .Field("popup1", &ChestPopup::popup1)
        .Field("btnContinue", &ChestPopup::btnContinue)
        .Handler("OnOpenCoinsOrGemEnd", &ChestPopup::OnOpenCoinsOrGemEnd);
}

}  // namespace Fendrik
