#pragma once

#include <string>

namespace Zarno {
class Engine;
struct TemplateRef;
}  // namespace Zarno

namespace Fendrik {

// Starts a level straight from the command line (`zarno --level Level_meadow_003`) as the level select
// would start it: the long-lived managers first (as the splash screen brings them), then the level's
// theme and number selected and stored, then the level's scene. The level plays on the player's real
// progress and stores its record, unlike a level opened with --scene, which plays without progress.
class LevelLaunch {
public:
    // The managers' template, as the splash screen and the stand-alone screens place it.
    static constexpr const char* kManagersTemplate = "templates/managers/Managers.json";

    // Copies the managers' template as roots of their own, unless a progress manager is already there.
    // False when the template gives none (logged).
    static bool StartManagers(Zarno::Engine& engine, const Zarno::TemplateRef& managers);

    // Selects the level whose scene is `scene` (a bonus level selects the level it follows) and asks for
    // its scene at the end of the frame. False with `error` set when the name is not a level of the
    // catalogue or there is no progress manager.
    static bool Start(Zarno::Engine& engine, const std::string& scene, std::string& error);
};

}  // namespace Fendrik
