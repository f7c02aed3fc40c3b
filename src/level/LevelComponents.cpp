/*
 * Gathers the registration of everything a level scene is built from into one call, handing the
 * same factory to each component's own Register. The shared play and enemy groups go in ahead of
 * the level's own components.
 */
#include "level/LevelComponents.h"

#include "enemies/EnemyComponents.h"
#include "enemies/ZarnoFreezeObject.h"
#include "level/BallKickEffects.h"
#include "level/CameraFollow.h"
#include "level/ChestPopup.h"
#include "level/CollectButton.h"
#include "level/LevelScene.h"
#include "level/PickUpFlight.h"
#include "level/PickUpSparkle.h"
#include "level/StarChime.h"
#include "level/WinCelebration.h"
#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "level/ZarnoPlayerVilbo2.h"
#include "level/ZarnoStar.h"
#include "level/ZarnoTutorial.h"
#include "platform/core/ComponentFactory.h"
#include "play/PlayComponents.h"

namespace Fendrik {

void RegisterLevelComponents(Zarno::ComponentFactory& factory) {
    // A level plays with the ball's base and the monsters; they register first.
    RegisterPlayComponents(factory);
    RegisterEnemyComponents(factory);
    ZarnoGoal::Register(factory);
    ZarnoTutorial::Register(factory);
    ZarnoPlayerFollow::Register(factory);
    ZarnoPlayerVilbo2::Register(factory);
    ZarnoCoin::Register(factory);
    BallKickEffects::Register(factory);
    PickUpSparkle::Register(factory);
    PickUpFlight::Register(factory);
    WinCelebration::Register(factory);
    StarChime::Register(factory);
    ZarnoStar::Register(factory);
    // LevelScene registers with BaseScene as its base type, unlike ChestPopup and CollectButton,
    // which name none.
    LevelScene::Register(factory);
    // The field and handler names live in each component's Register, so a new level component
    // needs only its line here.
    ChestPopup::Register(factory);
    CollectButton::Register(factory);
    CameraFollow::Register(factory);
}

}  // namespace Fendrik
