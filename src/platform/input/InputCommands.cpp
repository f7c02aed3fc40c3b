/*
 * Turns console text into touches of finger 0 and plays them through the engine. The touch, drag
 * and tap handlers check all their arguments before they queue anything, so a refused command
 * leaves the input untouched. They then queue one injected frame per touch and run the engine
 * until the queue is empty or a quit is requested, and only then reply. The handlers hold
 * references to the engine and the input system, which must live as long as the commands can be
 * called.
 */
#include "platform/input/InputCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/automation/Console.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace Zarno {
namespace {

using Args = std::vector<std::string>;

// The caller checks the argument count first, as the index is not tested here. On failure `out`
// may be partly filled.
bool ParseFloats(const Args& args, std::size_t from, std::size_t count, float* out, std::string& error) {
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json v = Console::ParseValue(args[from + i]);
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            error = "expected a number, got \"" + args[from + i] + "\"";
            return false;
        }
        out[i] = v.get<float>();
    }
    return true;
}

// Runs frames until every queued touch frame has been consumed.
void RunQueued(Engine& engine, InputSystem& input) {
    while (input.QueuedFrames() > 0 && !engine.quitRequested()) engine.RunFrame();
}

void Queue(InputSystem& input, TouchPhase phase, Vec2 position) {
    input.QueueFrame({InputSystem::InjectedTouch{phase, position, 0}});
}

}  // namespace

// A quit request stops the run early, and the touch may then still be queued.
void TouchFrame(Engine& engine, InputSystem& input, TouchPhase phase, Vec2 position) {
    Queue(input, phase, position);
    RunQueued(engine, input);
}

void RegisterInputCommands(Console& console, Engine& engine, InputSystem& input) {
    console.Register("touch", [&engine, &input](const Args& args) {
        if (args.size() != 3)
            return ConsoleReply::Fail("usage: touch began|moved|stationary|ended|cancelled X Y");
        const std::optional<TouchPhase> phase = ParseTouchPhase(args[0]);
        if (!phase) return ConsoleReply::Fail("unknown touch phase \"" + args[0] + "\"");
        float xy[2];
        std::string error;
        if (!ParseFloats(args, 1, 2, xy, error)) return ConsoleReply::Fail(error);
        Queue(input, *phase, Vec2(xy[0], xy[1]));
        RunQueued(engine, input);
        return ConsoleReply::Ok();
    });

    console.Register("drag", [&engine, &input](const Args& args) {
        if (args.size() != 5) return ConsoleReply::Fail("usage: drag X0 Y0 X1 Y1 N");
        float v[4];
        std::string error;
        if (!ParseFloats(args, 0, 4, v, error)) return ConsoleReply::Fail(error);
        const nlohmann::json n = Console::ParseValue(args[4]);
        // The type test comes first because get() throws on text. The upper bound limits a drag to
        // 100002 frames.
        if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 100000)
            return ConsoleReply::Fail("N must be a whole number from 0 to 100000, got \"" + args[4] + "\"");
        const int steps = n.get<int>();
        const Vec2 from(v[0], v[1]);
        const Vec2 to(v[2], v[3]);
        Queue(input, TouchPhase::Began, from);
        for (int k = 1; k <= steps; ++k) {
            // Dividing by steps + 1 leaves the last step to the lift: from 0 to 100 with N = 3 the
            // moves fall at 25, 50 and 75, and the end at 100.
            const float t = static_cast<float>(k) / static_cast<float>(steps + 1);
            Queue(input, TouchPhase::Moved, from + (to - from) * t);
        }
        Queue(input, TouchPhase::Ended, to);
        RunQueued(engine, input);
        return ConsoleReply::Ok();
    });

    console.Register("tap", [&engine, &input](const Args& args) {
        if (args.size() != 2) return ConsoleReply::Fail("usage: tap X Y");
        float xy[2];
        std::string error;
        if (!ParseFloats(args, 0, 2, xy, error)) return ConsoleReply::Fail(error);
        // Two frames are needed: within one, AddInjected would drop the first touch for having the
        // same finger id.
        Queue(input, TouchPhase::Began, Vec2(xy[0], xy[1]));
        Queue(input, TouchPhase::Ended, Vec2(xy[0], xy[1]));
        RunQueued(engine, input);
        return ConsoleReply::Ok();
    });
}

}  // namespace Zarno
