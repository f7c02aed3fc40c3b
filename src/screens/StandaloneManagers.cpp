/*
 * Looks for a ZarnoDataManager on creation and, if there is none, has LevelLaunch start the
 * managers from the template.
 */
#include "screens/StandaloneManagers.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/ZarnoDataManager.h"
#include "screens/LevelLaunch.h"

namespace Fendrik {

void StandaloneManagers::OnCreate() {
    // Leaving here when a manager exists keeps a second set from being started beside the running
    // one.
    if (ZarnoDataManager::Instance(engine()) != nullptr) return;
    Zarno::Log::Info("StandaloneManagers: screen opened on its own; starting the managers here");
    if (!LevelLaunch::StartManagers(engine(), managers)) {
        Zarno::Log::Error("StandaloneManagers: the screen runs without progress");
    }
}

void StandaloneManagers::Register(Zarno::ComponentFactory& factory) {
    factory.Register<StandaloneManagers>("StandaloneManagers")
        .Field("managers", &StandaloneManagers::managers)
        .CopiedAtCreation();
}

}  // namespace Fendrik
