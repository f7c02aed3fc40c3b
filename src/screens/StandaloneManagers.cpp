#include "screens/StandaloneManagers.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {

void StandaloneManagers::OnCreate() {
    if (ZarnoDataManager::Instance(engine()) != nullptr) return;
    Zarno::Log::Info("StandaloneManagers: screen opened on its own; starting the managers here");
    // Each manager is a root of its own, as in the splash screen, before their creation steps mark
    // them to survive scene loads; the template's holder goes.
    engine().BeginConstruction();
    Zarno::GameObject* holder = engine().Instantiate(managers);
    if (holder != nullptr) {
        const std::vector<Zarno::GameObject*> children = holder->children();
        for (Zarno::GameObject* manager : children) manager->SetParent(nullptr, false);
        engine().Destroy(holder);
    }
    engine().EndConstruction();
    if (holder == nullptr) {
        Zarno::Log::Error("StandaloneManagers: cannot copy ", managers.path,
                          "; the screen runs without progress");
    }
}

void StandaloneManagers::Register(Zarno::ComponentFactory& factory) {
    factory.Register<StandaloneManagers>("StandaloneManagers")
        .Field("managers", &StandaloneManagers::managers)
        .CopiedAtCreation();
}

}  // namespace Fendrik
