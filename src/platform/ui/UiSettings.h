#pragma once

#include "platform/ui/FontSettings.h"

namespace Zarno {

struct UiSettings {
    // How far a finger must move, in canvas units of the reference resolution, before a scroll view
    // takes it over from a button (scaled to pixels by the first canvas's scale).
    float dragThreshold = 24.0f;
    // Builds the draw list every frame even with no renderer attached (for measuring headless).
    bool buildWithoutRenderer = false;
    // Draws in the system's own Render hook. A window turns it off and draws the UI as a layer of the
    // renderer instead (Draw), over the world and before the frame is read back or shown.
    bool drawInRenderHook = true;
    FontSettings fonts;
    int atlasPageSize = 2048;
};

}  // namespace Zarno
