#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "BallIconSet.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

// The alpha and colour of the icon at a share (fx, fy) of its side, row 0 at the top.
const std::uint8_t* At(const PixelImage& image, float fx, float fy) {
    return image.Pixel(int(fx * float(image.width - 1)), int(fy * float(image.height - 1)));
}

TEST(BallIconsTest, CommittedIconsAreWhatTheRendererMakesOfTheTemplates) {
    // Drift means a ball's look changed without rerunning scripts/make-ball-icons (or the other way round).
    Icons::BallIconSet icons(SourceDir() / "assets");
    const std::vector<std::string> templates = icons.Templates();
    ASSERT_GE(templates.size(), 8u);
    for (const std::string& templ : templates) {
        SCOPED_TRACE(templ);
        PixelImage fresh, committed;
        std::string error;
        ASSERT_TRUE(icons.Render(templ, fresh, error)) << error;
        ASSERT_TRUE(PixelImage::ReadFile(
            (SourceDir() / "assets" / Icons::BallIconSet::IconPath(templ)).string(), committed, error))
            << error;
        ASSERT_EQ(committed.width, fresh.width);
        ASSERT_EQ(committed.height, fresh.height);
        // A compiler's float rounding may move an edge sample; a changed look moves thousands.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < fresh.rgba.size(); ++i)
            differing += std::abs(fresh.rgba[i] - committed.rgba[i]) > 6;
        EXPECT_LT(differing, fresh.rgba.size() / 1000);
    }
}

TEST(BallIconsTest, AnIconShowsTheTemplatesColoursOnATransparentCard) {
    Icons::BallIconSet icons(SourceDir() / "assets");
    PixelImage classic, sunny;
    std::string error;
    ASSERT_TRUE(icons.Render("templates/balls/classic.json", classic, error)) << error;
    ASSERT_TRUE(icons.Render("templates/balls/sunny.json", sunny, error)) << error;
    EXPECT_EQ(At(classic, 0.02f, 0.02f)[3], 0) << "corners stay see-through";
    EXPECT_EQ(At(classic, 0.5f, 0.5f)[3], 255) << "the ball itself is opaque";
    // The outline ring just inside the silhouette's edge is the kit's brown.
    const std::uint8_t* rim = At(classic, 0.5f, 0.5f - 0.41f);
    EXPECT_NEAR(rim[0], 0x6B, 12);
    EXPECT_NEAR(rim[1], 0x4F, 12);
    EXPECT_NEAR(rim[2], 0x3A, 12);
    // Lit from the upper left: that side of the ball is brighter than the lower right.
    auto luma = [](const std::uint8_t* p) { return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]; };
    EXPECT_GT(luma(At(classic, 0.33f, 0.33f)) + luma(At(classic, 0.36f, 0.30f)),
              luma(At(classic, 0.67f, 0.67f)) + luma(At(classic, 0.64f, 0.70f)));
    // Sunny's yellow patches: much more red than blue somewhere near the middle, unlike the classic ball.
    auto yellowish = [](const PixelImage& image) {
        int count = 0;
        for (float f = 0.3f; f <= 0.7f; f += 0.02f) {
            const std::uint8_t* p = At(image, f, f);
            count += p[0] > p[2] + 80;
        }
        return count;
    };
    EXPECT_GT(yellowish(sunny), 5);
    EXPECT_EQ(yellowish(classic), 0);
}

}  // namespace
}  // namespace Zarno::Test
