#pragma once

#include <memory>

#include "app/Options.h"
#include "platform/core/Engine.h"

namespace Zarno {

// One run of the game: builds the engine from the options, plugs in the systems and runs the frame loop
// until something asks to quit.
class Application {
public:
    explicit Application(Options options);
    ~Application();

    // The process exit code: 0 unless the run itself broke.
    int Run();
    Engine& engine() { return *engine_; }

    // Makes SIGINT and SIGTERM end the frame loop cleanly.
    static void InstallSignalHandlers();

private:
    int RunHeadless();
    bool ShouldStop() const;

    Options options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace Zarno
