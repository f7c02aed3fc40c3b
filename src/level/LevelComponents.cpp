#include "level/LevelComponents.h"

#include "level/CameraFollow.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "level/ZarnoTutorial.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void RegisterLevelComponents(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoGoal>("ZarnoGoal")
        .Field("goalParticle", &ZarnoGoal::goalParticle)
        .Handler("ShowGoalParticle", &ZarnoGoal::ShowGoalParticle);
    factory.Register<ZarnoTutorial>("ZarnoTutorial").Field("TutorialScreen", &ZarnoTutorial::TutorialScreen);
    factory.Register<ZarnoPlayerFollow>("ZarnoPlayerFollow")
        .Field("GoalTransform", &ZarnoPlayerFollow::GoalTransform)
        .Field("PlayerTransform", &ZarnoPlayerFollow::PlayerTransform)
        .Field("useLastUpdate", &ZarnoPlayerFollow::useLastUpdate)
        .Field("_cameraOffset", &ZarnoPlayerFollow::_cameraOffset)
        .Field("SmoothFactor", &ZarnoPlayerFollow::SmoothFactor)
        .Field("LookAtPlayer", &ZarnoPlayerFollow::LookAtPlayer)
        .Field("stopcamera", &ZarnoPlayerFollow::stopcamera);
    factory.Register<CameraFollow>("CameraFollow")
        .Field("playerObject", &CameraFollow::playerObject)
        .Field("distanceFromObject", &CameraFollow::distanceFromObject);
}

}  // namespace Fendrik
