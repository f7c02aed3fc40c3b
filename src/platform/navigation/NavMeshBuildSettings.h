#pragma once

#include "platform/core/Component.h"
#include "platform/navigation/NavBuildSettings.h"

namespace Zarno {

class ComponentFactory;

// Scene component holding the navigation build settings. The first active one in the loaded scenes is
// used; a scene without one builds with the defaults of NavBuildSettings. Values outside their valid
// range are logged when the mesh is built and replaced by the defaults.
class NavMeshBuildSettings : public Component, public NavBuildSettings {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    const NavBuildSettings& settings() const { return *this; }
};

}  // namespace Zarno
