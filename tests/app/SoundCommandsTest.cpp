/*
 * Runs the "sounds" console command against an AudioSystem in a test engine and reads its JSON
 * replies. Clips played through an AudioSource at known frames must be listed in play order with
 * their times, and "sounds clear" must empty the list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/SoundCommands.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/Console.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

class SoundCommandsTest : public EngineFixture {};

TEST_F(SoundCommandsTest, SoundsListsWhatPlayedAndClearEmptiesIt) {
    AudioSettings s;
    s.assetRoot = SourceDir() / "assets";
    s.nullDevice = true;
    AudioSystem* audio = engine_.AddSystem(std::make_unique<AudioSystem>(engine_, s));
    RegisterAudioComponents(engine_.factory());
    auto* source = engine_.CreateObject("Speaker")->AddComponent<AudioSource>();
    Console console(engine_);
    RegisterSoundCommands(console, *audio);
    auto run = [&](const char* line) { return nlohmann::json::parse(*console.Execute(line)); };

    // The empty list is an array rather than null, both before any sound and after a clear.
    EXPECT_EQ(run("sounds")["value"], nlohmann::json::array());
    Frames(60);
    source->PlayOneShot(AssetRef{"audio/button.wav"});
    Frames(30);
    source->PlayOneShot(AssetRef{"audio/coin.wav"});
    const nlohmann::json listed = run("sounds");
    ASSERT_TRUE(listed["ok"].get<bool>()) << listed;
    ASSERT_EQ(listed["value"].size(), 2u) << listed;
    EXPECT_EQ(listed["value"][0]["clip"], "button");
    // The 60 frames run before the first clip make 1.0 s, so a frame is 1/60 s here.
    EXPECT_NEAR(listed["value"][0]["time"].get<double>(), 1.0, 1e-6);
    EXPECT_EQ(listed["value"][1]["clip"], "coin");
    EXPECT_TRUE(run("sounds clear")["ok"].get<bool>());
    EXPECT_EQ(run("sounds")["value"], nlohmann::json::array());
    // An unknown argument is refused with ok false.
    EXPECT_FALSE(run("sounds everything")["ok"].get<bool>());
}

}  // namespace
}  // namespace Zarno::Test
