/*
 * Adds two console commands whose handlers hold references to the engine and the render system, so
 * both must outlive any call to them. Taking a screenshot queues a request, runs a frame from
 * inside the command and then reads the outcome its callback left behind; the statistics command
 * only reports stored numbers.
 */
#include "platform/render/RenderCommands.h"

#include "platform/automation/Console.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void RegisterRenderCommands(Console& console, Engine& engine, RenderSystem& render) {
    console.Register("screenshot", [&engine, &render](const std::vector<std::string>& args) {
        if (args.size() != 1) return ConsoleReply::Fail("usage: screenshot FILE");
        if (render.backend() == nullptr) return ConsoleReply::Fail("renderer not available");
        bool finished = false;
        bool written = false;
        std::string why;
        // The callback writes to this handler's locals by reference, so it may run only while the
        // handler is still active.
        render.RequestScreenshot(args[0], [&](bool ok, const std::string& error) {
            finished = true;
            written = ok;
            why = error;
        });
        engine.RunFrame();
        if (!finished) {
            // A request left pending would let a later frame call back into locals that no longer
            // exist.
            render.CancelScreenshots();
            return ConsoleReply::Fail("no frame was drawn");
        }
        if (!written) return ConsoleReply::Fail(why);
        int width = 0, height = 0;
        render.backend()->ViewportSize(width, height);
        return ConsoleReply::Ok({{"file", args[0]}, {"width", width}, {"height", height}});
    });
    console.Register("renderstats", [&render](const std::vector<std::string>& args) {
        if (!args.empty()) return ConsoleReply::Fail("usage: renderstats");
        if (render.backend() == nullptr) return ConsoleReply::Fail("renderer not available");
        const RenderStats& s = render.stats();
        return ConsoleReply::Ok({{"drawCalls", s.drawCalls},
                                 {"batches", s.batches},
                                 {"instances", s.instances},
                                 {"triangles", s.triangles},
                                 {"buildMs", s.buildMs},
                                 {"drawMs", s.drawMs}});
    });
}

}  // namespace Zarno
