#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/ads/AdOverlay.h"
#include "platform/automation/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavBuildMemory.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WindowedPlatform.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {

// What games played side by side in one process (the automatic player's) may share: caches that make
// them faster and change nothing they do.
struct SharedCaches {
    std::shared_ptr<NavBuildMemory> navigation;
};

// One run of the game: builds the engine from the options, plugs in the systems, loads the first scene
// and runs the frame loop (driven by a console script when one is given) until something asks to quit.
class Application {
public:
    explicit Application(Options options, SharedCaches shared = {});
    ~Application();

    // The process exit code: 0 unless the run itself broke (2 when it could not start: no window, no
    // start scene, no script), 128 + the signal number when SIGINT or SIGTERM ended it.
    int Run();
    Engine& engine() { return *engine_; }
    // Loads the first scene (--scene, --level or the start-up scene) and runs its first frame: what a
    // run does before its script. False when it does not load (logged). For games played in-process
    // (the automatic player), which then drive the console themselves.
    bool LoadStartScene();
    Console& console() { return *console_; }

    // Makes SIGINT and SIGTERM end the frame loop cleanly: the running console command stops within a
    // frame, and the preference store flushes as the application is destroyed.
    static void InstallSignalHandlers();
    // Refuses paths that cannot work before anything is built: an --assets folder that does not exist.
    static bool CheckPaths(const Options& options, std::string& error);
    // The asset root: --assets, else assets/ beside the executable or in the source tree it was built from.
    static std::filesystem::path FindAssetRoot(const std::string& requested);

private:
    void SetUpServices();
    void SetUpSystems();
    void SetUpAds();
    void SetUpNotifications(const std::optional<std::filesystem::path>& dataDir);
    int Validate();
    int RunHeadless();
    int RunWindowed();
    bool OpenWindow();
    bool LoadStartLevel();
    bool ShouldStop() const;

    Options options_;
    SharedCaches shared_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<SceneFileLoader> loader_;
    std::unique_ptr<Console> console_;
    InputSystem* input_ = nullptr;
    RenderSystem* render_ = nullptr;
    UiSystem* ui_ = nullptr;
    // Declared last: it leaves the render system before the engine goes.
    std::unique_ptr<WindowedPlatform> platform_;
    std::unique_ptr<AdOverlay> adOverlay_;
};

}  // namespace Zarno
