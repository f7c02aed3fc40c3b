/*
 * Checks what PreferenceStore promises on a healthy disk: values of both types survive a flush,
 * unflushed changes are visible at once but lost with the store, and only real changes count as
 * pending. The tests write through one store, let it go out of scope, and read through a second
 * one on the same file, so the second answer comes from the disk and not from memory. Settings
 * gives both the same path. Flushing on destruction is off unless a test asks for it.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace Zarno {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreSettings Settings(bool flushOnDestroy = false) const {
        return {.file = dir_.path() / PreferenceStore::kFileName, .flushOnDestroy = flushOnDestroy};
    }
    // Belongs to the fixture, which GoogleTest builds anew for each test, so no test sees
    // another's file. It outlives the stores, which are locals of the test bodies.
    Zarno::Test::TempDir dir_;
};

struct RoundTripCase {
    std::string key;
    // The type held here decides which setter is called, and must come back along with the value.
    PreferenceStore::Value value;
};

// The s suffix matters for the strings with a nul inside: as a plain literal, "a\0b" would end
// after the "a" and the case would test nothing.
TEST_F(PreferenceStoreTest, FlushedValuesComeBackExactly) {
    using namespace std::string_literals;
    // Keys come from content and the player (ball ids, theme names): quotes and SQL must stay plain text.
    const std::vector<RoundTripCase> cases = {
        {"coins", std::numeric_limits<std::int32_t>::max()},
        {"gems", std::numeric_limits<std::int32_t>::min()},
        {"zero", 0},
        {"last_rewarded", "2019-01-01 20:00:00"s},
        {"empty text", ""s},
        {"level_data_Meadow0", R"({"theme":"Meadow","levelNo":0,"eatCoinsSet":[1,2]})"s},
        {"'); DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"s},
        {"名前 ✓", "中文 text"s},
        {"nul\0inside"s, "a\0b"s},
        {"", 7},
        {"digits look like a number", "0042"s},
    };
    {
        PreferenceStore store(Settings());
        for (const auto& c : cases) {
            std::visit(
                [&](const auto& v) {
                    // Has to be decided at compile time: the lambda is compiled for both types,
                    // and a string could not be passed to SetInt.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::int32_t>) {
                        store.SetInt(c.key, v);
                    } else {
                        store.SetString(c.key, v);
                    }
                },
                c.value);
        }
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.PendingCount(), 0u);
    }
    PreferenceStore reopened(Settings());
    // The keys are all different, so an equal count means that none was dropped or merged with
    // another, not even the empty one.
    EXPECT_EQ(reopened.Keys().size(), cases.size());
    for (const auto& c : cases) {
        // Compares the type as well as the value: "0042" must return as that text and not as the
        // number 42.
        EXPECT_EQ(reopened.Get(c.key), std::optional(c.value)) << "key " << c.key;
    }
}

TEST_F(PreferenceStoreTest, WritingTheOtherTypeReplacesTheValue) {
    {
        PreferenceStore store(Settings());
        store.SetString("a", "text");
        store.SetInt("a", 5);
        store.SetInt("b", 5);
        store.SetString("b", "5");
        // "a" now holds a number, so reading it as text gives the caller's default and doesn't
        // convert the 5.
        EXPECT_EQ(store.GetString("a", "default"), "default");
        EXPECT_EQ(store.GetInt("a", -1), 5);
        EXPECT_EQ(store.GetInt("b", -1), -1);
        EXPECT_EQ(store.GetString("b", ""), "5");
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reopened(Settings());
    EXPECT_EQ(reopened.Get("a"), std::optional<PreferenceStore::Value>(5));
    EXPECT_EQ(reopened.Get("b"), std::optional<PreferenceStore::Value>(std::string("5")));
}

TEST_F(PreferenceStoreTest, ReadsSeeUnflushedWritesWhichAKillLoses) {
    {
        PreferenceStore store(Settings());
        store.SetInt("lastSelectTheme", 2);
        store.SetInt("LastSelectLevel", 9);
        ASSERT_TRUE(store.Flush());
        store.SetInt("lastSelectTheme", 3);
        store.DeleteKey("LastSelectLevel");
        store.SetString("fresh", "x");
        EXPECT_EQ(store.GetInt("lastSelectTheme", 0), 3);
        EXPECT_FALSE(store.HasKey("LastSelectLevel"));
        EXPECT_EQ(store.Get("LastSelectLevel"), std::nullopt);
        // Three keys differ from the disk: one changed, one deleted, one new. Deletes count like
        // writes.
        EXPECT_EQ(store.PendingCount(), 3u);
        // Destroyed without a flush, as a kill would leave it.
    }
    PreferenceStore reopened(Settings());
    EXPECT_EQ(reopened.GetInt("lastSelectTheme", 0), 2);
    EXPECT_EQ(reopened.GetInt("LastSelectLevel", 0), 9);
    EXPECT_FALSE(reopened.HasKey("fresh"));
}

TEST_F(PreferenceStoreTest, FlushedDeletesStayDeleted) {
    {
        PreferenceStore store(Settings());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("a");
        store.DeleteKey("never there");
        // Deleting a key that was never stored changes nothing on disk, so only "a" is pending.
        EXPECT_EQ(store.PendingCount(), 1u);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reopened(Settings());
    EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"b"});
}

TEST_F(PreferenceStoreTest, RewritingTheSameValueLeavesNothingToFlush) {
    PreferenceStore store(Settings());
    store.SetInt("SoundOn", 1);
    store.SetString("local_language", "English");
    ASSERT_TRUE(store.Flush());
    store.SetInt("SoundOn", 1);
    store.SetString("local_language", "English");
    // A write is compared with the value already stored, so setting the same value again causes no
    // disk work.
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST_F(PreferenceStoreTest, AnOrderlyShutdownFlushes) {
    {
        PreferenceStore store(Settings(/*flushOnDestroy=*/true));
        store.SetInt("SoundOn", 0);
    }
    PreferenceStore reopened(Settings());
    // The default is 1 on purpose: if the 0 had not been saved, the missing key would read as 1
    // and the check would fail.
    EXPECT_EQ(reopened.GetInt("SoundOn", 1), 0);
}

}  // namespace
}  // namespace Zarno
