#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/Options.h"
#include "app/ReminderCourier.h"
#include "solver/SolverCommands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<Zarno::Options> options = Zarno::OptionParser::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zarno: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Zarno::OptionParser::HelpText().c_str(), stdout);
        return 0;
    }
    // Run by a reminder's user timer while the game is closed: no engine, no window.
    if (options->deliverReminder >= 0) return Zarno::ReminderCourier::Run(*options);
    if (!Zarno::Application::CheckPaths(*options, error)) {
        std::fprintf(stderr, "zarno: %s\n", error.c_str());
        return 2;
    }
    // The automatic player plays its own games in this process; an interrupt simply ends it.
    if (!options->solve.empty()) return Zarno::SolverCommands::Solve(*options);
    if (!options->difficulty.empty()) return Zarno::SolverCommands::Difficulty(*options);
    Zarno::Application::InstallSignalHandlers();
    Zarno::Application app(std::move(*options));
    return app.Run();
}
