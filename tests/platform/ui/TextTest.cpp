/*
 * Checks text from bytes to glyph quads: decoding UTF-8, breaking text into lines, and fitting a
 * label into its box. The layout tests share one font library and one layout object per test that
 * every measurement rebuilds, so lines and line step must be read before the next measurement. The
 * component test runs a whole UI system and uses that system's own fonts. Without a usable font,
 * the tests that need one are skipped, not failed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace Zarno::Test {
namespace {

// One font library for the whole file: fontconfig's first scan is slow.
FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // Each byte that cannot be decoded becomes one U+FFFD, so the three surrogate bytes give
    // three. The \xff literal is split before b because a hex escape would take b as a further
    // digit.
    const Case cases[] = {
        {"ab", U"ab"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", U"你好"},
        {"\xf0\x9f\x99\x82", U"\U0001F642"},
        {"a\xff"
         "b",
         U"a\uFFFDb"},
        {"\xe4\xbd", U"\uFFFD\uFFFD"},            // cut short
        {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const Case& c : cases) {
        std::u32string out;
        // Next moves at forward itself; the loop has no step of its own and would not end if a bad
        // byte left at in place.
        for (std::size_t at = 0; at < c.text.size();) out.push_back(Utf8::Next(c.text, at));
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Fonts().available())
            GTEST_SKIP() << "no font found by fontconfig (scripts/install-deps installs them)";
    }
    Vec2 Measure(const std::string& s, float maxWidth = 0.0f, int px = 36) {
        TextLayout::Settings settings;
        settings.pixelSize = px;
        settings.maxWidth = maxWidth;
        layout_.Build(Fonts(), s, settings);
        return layout_.size();
    }
    // Returns what each laid-out line shows, without trailing spaces. The layout gives only
    // counts, so the text is cut up again by them: "Collect your coins" with counts 8, 5 and 5
    // gives three words, the space at a break belonging to the line it ends.
    std::vector<std::string> Lines(const std::string& s, float maxWidth) {
        Measure(s, maxWidth);
        // Rebuild the text of each line from the code points in order.
        std::u32string all;
        for (std::size_t at = 0; at < s.size();) {
            const char32_t c = Utf8::Next(s, at);
            // Line counts leave newlines out, so keeping one here would shift the later lines by a
            // character.
            if (c != U'\n') all.push_back(c);
        }
        std::vector<std::string> out;
        std::size_t k = 0;
        for (const auto& line : layout_.lines()) {
            std::string text;
            for (int i = 0; i < line.count; ++i, ++k) {
                const char32_t c = all[k];
                if (c < 0x80) {
                    text.push_back(char(c));
                } else {
                    // Enough UTF-8 for the three-byte characters used here.
                    text.push_back(char(0xE0 | (c >> 12)));
                    // For U+4F60 the three bytes come out as E4, BD, A0: the top 4 bits, the
                    // middle 6 and the low 6.
                    text.push_back(char(0x80 | ((c >> 6) & 0x3F)));
                    text.push_back(char(0x80 | (c & 0x3F)));
                }
            }
            while (!text.empty() && text.back() == ' ') text.pop_back();
            out.push_back(text);
        }
        return out;
    }
    TextLayout layout_;
};

TEST_F(TextLayoutTest, MeasuresLatinTextBySizeAndLines) {
    const Vec2 one = Measure("Play");
    EXPECT_GT(one.x, 36.0f);
    EXPECT_LT(one.x, 4 * 36.0f);
    EXPECT_GT(Measure("WWWW").x, Measure("iiii").x);
    EXPECT_NEAR(Measure("Play", 0, 72).x, 2 * one.x, 2.0f);  // twice the size, twice as wide (hinting aside)
    const Vec2 two = Measure("Play\nAgain");
    EXPECT_EQ(layout_.lines().size(), 2u);
    EXPECT_NEAR(two.y - one.y, layout_.lineStep(), 0.01f);
    EXPECT_EQ(Measure("").x, 0.0f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOverlongWords) {
    const float word = Measure("Collect").x;
    EXPECT_EQ(Lines("Collect your coins", word + 1.0f),
              (std::vector<std::string>{"Collect", "your", "coins"}));
    const float wide = Measure("Collect your").x;
    EXPECT_EQ(Lines("Collect your coins", wide + 1.0f), (std::vector<std::string>{"Collect your", "coins"}));
    const std::vector<std::string> broken = Lines("Supercalifragilistic", word);
    EXPECT_GT(broken.size(), 1u);
    // layout_ still holds the layout Lines just built, so its line i is broken[i]; a Measure call
    // in between would replace it.
    for (std::size_t i = 0; i < broken.size(); ++i) {
        EXPECT_LE(layout_.lines()[i].width, word + 0.01f) << broken[i];
    }
}

TEST_F(TextLayoutTest, ChineseTextMeasuresAndWrapsBetweenCharacters) {
    if (!Fonts().Covers("你好世界，體驗遊戲")) GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk)";
    const Vec2 two = Measure("你好");
    EXPECT_GT(two.x, 1.6f * 36.0f);  // full-width characters
    EXPECT_LT(two.x, 2.4f * 36.0f);
    EXPECT_NEAR(Measure("體驗").x, two.x, 2.0f);  // traditional characters too, same width
    const float one = Measure("你").x;
    // Three characters fit a line; the comma never starts one.
    EXPECT_EQ(Lines("你好世界", one * 3.2f), (std::vector<std::string>{"你好世", "界"}));
    const std::vector<std::string> lines = Lines("你好世，界", one * 3.2f);
    ASSERT_EQ(lines.size(), 2u);
    // rfind from position 0 can match only at the very start, so npos means the line does not
    // begin with the comma.
    EXPECT_EQ(lines[1].rfind("，", 0), std::string::npos);
}

class TextComponentTest : public UiFixture {
protected:
    void SetUp() override {
        if (!ui_->resources().fonts().available()) GTEST_SKIP() << "no font found by fontconfig";
    }
};

TEST_F(TextComponentTest, BestFitShrinksUntilTheTextFitsAndPreferredSizeIgnoresTheBox) {
    SetScreen(Vec2(540, 960));  // canvas scale 0.5
    GameObject* canvas = MakeCanvas();
    // At scale 0.5 the 300 x 60 label is 150 x 30 pixels, and the minSize of 12 set below comes to
    // 6 pixels.
    RectTransform* rt = MakeRect(canvas, "label", Vec2(0.5f), Vec2(0), Vec2(300, 60));
    Text* text = rt->object().AddComponent<Text>();
    text->text = "Continue playing";
    text->fontSize = 64;
    text->wrap = false;
    text->bestFit = true;
    text->minSize = 12;
    // The fitted size and the vertices read below are results of this call.
    ui_->BuildDrawList();
    EXPECT_LT(text->pixelSizeUsed(), 32);  // 64 canvas units = 32 pixels did not fit
    EXPECT_GE(text->pixelSizeUsed(), 6);
    const Vec2 wanted = text->PreferredSize();
    EXPECT_GT(wanted.x, 300.0f);
    EXPECT_NEAR(wanted.x, Text::Measure(ui_->resources().fonts(), "Continue playing", 64, 0.5f).x, 0.01f);
    // Every glyph quad lies inside the label.
    const UiRect box = rt->screenRect();
    for (const UiVertex& v : ui_->drawList().vertices()) {
        EXPECT_GE(v.x, box.min.x - 1.0f);
        EXPECT_LE(v.x, box.max.x + 1.0f);
    }
}

}  // namespace
}  // namespace Zarno::Test
