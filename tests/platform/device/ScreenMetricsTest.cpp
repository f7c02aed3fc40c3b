/*
 * Checks screen size, density and safe area, and the parsing of size texts such as 540x960.
 * Setters report a refusal through their return value and keep the old state, while the
 * constructor logs a warning and falls back to defaults.
 */
#include "platform/device/ScreenMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/Log.h"

namespace Zarno {
namespace {

TEST(ScreenMetrics, TheSafeAreaKeepsClearOfTheInsets) {
    ScreenMetrics screen({.width = 1080, .height = 2340, .dpi = 420});
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 0, 1080, 2340}));
    // Density is measured against 160 dpi: 420 / 160 = 2.625.
    EXPECT_FLOAT_EQ(screen.Density(), 2.625f);
    ASSERT_TRUE(screen.SetSafeAreaInsets(34, 80));
    // The first inset moves the area's origin and both reduce its height, leaving 2226 pixels.
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 34, 1080, 2340 - 34 - 80}));
    // Insets taller than the screen leave an empty area rather than a negative one.
    ASSERT_TRUE(screen.SetSize(100, 50));
    // The insets outlive the change of size: 50 - 34 - 80 is -64, which is held at 0.
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 34, 100, 0}));
}

TEST(ScreenMetrics, RefusesImpossibleValuesAndKeepsTheOldOnes) {
    ScreenMetrics screen;
    EXPECT_EQ(screen.Width(), 540);
    EXPECT_EQ(screen.Height(), 960);
    EXPECT_FALSE(screen.SetSize(0, 960));
    EXPECT_FALSE(screen.SetSize(540, -1));
    EXPECT_FALSE(screen.SetDpi(0));
    EXPECT_FALSE(screen.SetDpi(std::nanf("")));
    EXPECT_FALSE(screen.SetSafeAreaInsets(-1));
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 0, 540, 960}));
    EXPECT_FLOAT_EQ(screen.Dpi(), 160);

    // Must exist before the next line, since the warning is logged during construction.
    LogCapture capture;
    ScreenMetrics fromBadSettings({.width = -5, .height = 10, .dpi = 320, .safeAreaBottom = 12});
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "impossible"));
    EXPECT_EQ(fromBadSettings.Width(), 540);
    // Width and height are taken as a pair, so the height of 10 is dropped along with the bad
    // width.
    EXPECT_EQ(fromBadSettings.Height(), 960);
    EXPECT_FLOAT_EQ(fromBadSettings.Dpi(), 320);  // the valid settings still apply
    EXPECT_EQ(fromBadSettings.SafeAreaBottom(), 12);
}

TEST(ScreenMetrics, ParsesSizesAsTheCommandLineWritesThem) {
    // Only plain digits around one lower-case x are accepted, with no signs or blanks. 99999999999
    // has the right form but does not fit in an int.
    const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
        {"1080x2340", std::pair{1080, 2340}},
        {"540x960", std::pair{540, 960}},
        {"0x960", std::nullopt},
        {"540x", std::nullopt},
        {"x960", std::nullopt},
        {"540X960", std::nullopt},
        {"-540x960", std::nullopt},
        {"+540x960", std::nullopt},
        {"540x960x2", std::nullopt},
        {"540 x 960", std::nullopt},
        {"99999999999x1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ScreenMetrics::ParseSize(text);
        const auto got = parsed ? std::optional(std::pair{parsed->width, parsed->height}) : std::nullopt;
        EXPECT_EQ(got, expected) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace Zarno
