#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Fendrik {

// What the level select screen should do when it opens: show the level grid of the selected theme at
// once (coming back from a level) or the theme strip. Kept per engine run as a service, so that it
// survives the scene switch without a global.
class LevelSelectRequest {
public:
    bool openLevel = false;

    static void SetOpenLevel(Zarno::Engine& engine, bool open) {
        auto* request = engine.GetService<LevelSelectRequest>();
        if (request == nullptr) request = engine.AddService(std::make_shared<LevelSelectRequest>());
        request->openLevel = open;
    }
    static bool OpenLevel(Zarno::Engine& engine) {
        const auto* request = engine.GetService<LevelSelectRequest>();
        return request != nullptr && request->openLevel;
    }
};

}  // namespace Fendrik
