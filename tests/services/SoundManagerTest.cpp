/*
 * Checks the sound switch: how the stored value sets the state at start, and how toggling it
 * changes the store and what can be heard. Make builds a manager that has already started, so a
 * stored value has to be written before the call.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AudioManagersFixture.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

class SoundManager : public Test::AudioManagersFixture {
protected:
    ZarnoSoundManager* Make() {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject("Sound");
        auto* source = o->AddComponent<Zarno::AudioSource>();
        auto* m = o->AddComponent<ZarnoSoundManager>();
        m->soundSource = source;
        m->buttonClip.path = "audio/button.wav";
        m->winClip.path = "audio/win.wav";
        engine_.EndConstruction();
        Frames(1);
        return m;
    }
};

// Only a stored 1 means on; other numbers, such as 2, mean off. With no stored value sound starts
// on, and the failure message shows that case as -1.
TEST_F(SoundManager, StoredSwitchDecidesTheStartState) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        if (c.stored) {
            store_->SetInt("SoundOn", *c.stored);
        } else {
            store_->DeleteKey("SoundOn");
        }
        ZarnoSoundManager* m = Make();
        EXPECT_EQ(m->soundOn(), c.on) << (c.stored ? *c.stored : -1);
        EXPECT_EQ(audio_->IsPaused(), !c.on);
        // The next round must start from the store alone, without an older manager around.
        engine_.DestroyImmediate(&m->object());
    }
}

TEST_F(SoundManager, ToggleStoresWithoutFlushAndSoundsArePlayedWhenOn) {
    ZarnoSoundManager* m = Make();
    m->PlayButtonSound();
    EXPECT_FALSE(m->ToggleSound());
    EXPECT_EQ(store_->GetInt("SoundOn", -1), 0);
    // The new value can be read back at once, but it still waits to be flushed to the file.
    EXPECT_EQ(store_->PendingCount(), 1u) << "written, not flushed";
    m->PlayWinSound();
    EXPECT_TRUE(m->ToggleSound());
    EXPECT_EQ(store_->GetInt("SoundOn", -1), 1);
    m->PlayWinSound();
    std::vector<std::string> clips;
    for (const auto& p : audio_->PlayedSounds()) clips.push_back(p.clip);
    // Three sounds were asked for, but the first win sound fell into the muted stretch. It is
    // dropped and not played late, which leaves the button and one win.
    EXPECT_EQ(clips, (std::vector<std::string>{"button", "win"})) << "nothing is heard while off";
}

}  // namespace
}  // namespace Fendrik
