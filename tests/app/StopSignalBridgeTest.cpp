#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/StopSignalBridge.h"
#include "platform/automation/Console.h"
#include "platform/input/InputCommands.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace Zarno::Test {
namespace {

// Raises the flag at the start of frame `at`, as a signal arriving during that frame would.
class RaiseAtFrame : public EngineSystem {
public:
    RaiseAtFrame(std::atomic<bool>& flag, std::uint64_t at) : flag_(flag), at_(at) {}
    void FrameBegin(Engine& engine) override {
        if (engine.time().FrameCount() >= at_) flag_.store(true);
    }

private:
    std::atomic<bool>& flag_;
    std::uint64_t at_;
};

class StopSignalBridgeTest : public EngineFixture {};

// Commands of other subsystems that run frames (here a drag of 100,002 touch frames) watch only the
// engine's quit request: the bridge turns the raised flag into it, so they end within a frame too.
TEST_F(StopSignalBridgeTest, ALongDragEndsWithinAFrameOfTheFlag) {
    std::atomic<bool> stop{false};
    engine_.AddSystem(std::make_unique<StopSignalBridge>(stop));
    InputSystem* input = engine_.AddSystem(std::make_unique<InputSystem>(InputSettings{}));
    engine_.AddSystem(std::make_unique<RaiseAtFrame>(stop, engine_.time().FrameCount() + 3));
    Console console(engine_);
    RegisterInputCommands(console, engine_, *input);
    const auto before = engine_.time().FrameCount();
    EXPECT_TRUE(nlohmann::json::parse(*console.Execute("drag 0 0 100 100 100000"))["ok"]);
    EXPECT_TRUE(engine_.quitRequested());
    EXPECT_LE(engine_.time().FrameCount() - before, 4u)
        << "the raised flag is seen at the next frame's start";
}

}  // namespace
}  // namespace Zarno::Test
