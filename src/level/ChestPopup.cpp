#include "level/ChestPopup.h"

#include "platform/animation/ClipPlayer.h"

namespace Fendrik {

void ChestPopup::OnOpenCoinsOrGemEnd() {
    StartRoutine(ShowFollowUp());
}

Zarno::Routine ChestPopup::ShowFollowUp() {
    co_await Zarno::WaitSeconds{kFollowUpDelay};
    if (auto* player = object().GetComponent<Zarno::ClipPlayer>()) player->Play("result-success-chest-popup");
}

}  // namespace Fendrik
