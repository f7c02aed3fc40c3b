#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/FontLibrary.h"

namespace Zarno {

// Lines and glyph positions of one text at one pixel size. Lines break at '\n' and, when a maximum
// width is given, before a word that would overflow it (at spaces, and between Chinese characters,
// but never before closing punctuation such as "，。！"); a word longer than the line breaks where
// it must. Units: pixels; x from the line's start, lines counted from the top. Keeps its buffers
// between builds, so relaying a text allocates nothing once they have grown.
class TextLayout {
public:
    struct Settings {
        int pixelSize = 16;
        float maxWidth = 0.0f;  // 0 or below: no wrapping
        float lineSpacing = 1.0f;
        bool bold = false;
    };
    struct PlacedGlyph {
        FontLibrary::Glyph glyph;
        float x = 0.0f;
        int line = 0;
    };
    struct Line {
        int first = 0;
        int count = 0;
        float width = 0.0f;  // without trailing spaces
    };

    void Build(FontLibrary& fonts, std::string_view utf8, const Settings& settings);

    const std::vector<PlacedGlyph>& glyphs() const { return placed_; }
    const std::vector<Line>& lines() const { return lines_; }
    // Width of the widest line and height of all lines.
    Vec2 size() const { return size_; }
    const FontLibrary::LineMetrics& metrics() const { return metrics_; }
    float lineStep() const { return lineStep_; }

private:
    struct Item {
        char32_t c;
        FontLibrary::Glyph glyph;
    };
    void EndLine(int first, int end);
    bool CanBreakBefore(int i, int lineStart) const;

    std::vector<Item> items_;
    std::vector<PlacedGlyph> placed_;
    std::vector<Line> lines_;
    Vec2 size_{0.0f};
    FontLibrary::LineMetrics metrics_;
    float lineStep_ = 0.0f;
};

}  // namespace Zarno
