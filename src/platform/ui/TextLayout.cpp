/*
 * Turns a UTF-8 string into positioned glyphs grouped in lines. Build decodes the text into
 * items_, then walks them while adding up advances, and closes a line through EndLine at each
 * newline, at an overflow when wrapping is on, and at the end of the text. CanBreakBefore tells
 * the walk where a line may be cut. EndLine copies the finished range into placed_, so glyphs are
 * stored line by line, and the overall size is taken from the lines at the end.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace Zarno {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters of scripts written without spaces: a line may break on either side of them.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line.
bool IsClosing(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
        case U'』':
        case U'》':
        case U'〉':
        case U'】':
        case U'…':
        case U'～':
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U')':
            return true;
        default:
            return false;
    }
}

}  // namespace

// The closing test comes before the wide one because '，' is both and has to stay with the
// character before it. A space is refused too, so spaces remain at the end of the line they
// follow.
bool TextLayout::CanBreakBefore(int i, int lineStart) const {
    if (i <= lineStart) return false;
    const char32_t c = items_[std::size_t(i)].c;
    const char32_t prev = items_[std::size_t(i) - 1].c;
    if (IsClosing(c) || IsSpace(c)) return false;
    return IsSpace(prev) || IsWide(c) || IsWide(prev);
}

void TextLayout::EndLine(int first, int end) {
    Line line;
    line.first = static_cast<int>(placed_.size());
    const int index = static_cast<int>(lines_.size());
    float x = 0.0f;
    float width = 0.0f;
    for (int i = first; i < end; ++i) {
        const Item& item = items_[std::size_t(i)];
        placed_.push_back(PlacedGlyph{item.glyph, x, index});
        x += item.glyph.advance;
        if (!IsSpace(item.c)) width = x;
    }
    line.count = static_cast<int>(placed_.size()) - line.first;
    line.width = width;
    lines_.push_back(line);
}

void TextLayout::Build(FontLibrary& fonts, std::string_view text, const Settings& s) {
    items_.clear();
    placed_.clear();
    lines_.clear();
    size_ = Vec2(0.0f);
    metrics_ = fonts.Metrics(s.pixelSize, s.bold);
    lineStep_ = metrics_.lineHeight * s.lineSpacing;
    // Without fonts the metrics and line step are still set, but there are no lines and the size
    // stays zero.
    if (!fonts.available()) return;

    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t c = Utf8::Next(text, at);
        if (c == U'\r') continue;
        items_.push_back(Item{c, c == U'\n' ? FontLibrary::Glyph{} : fonts.Lookup(c, s.pixelSize, s.bold)});
    }

    const bool wrap = s.maxWidth > 0.0f;
    const int n = static_cast<int>(items_.size());
    int start = 0;
    float x = 0.0f;
    int lastBreak = -1;
    for (int i = 0; i < n; ++i) {
        const Item& item = items_[std::size_t(i)];
        if (item.c == U'\n') {
            EndLine(start, i);
            start = i + 1;
            x = 0.0f;
            lastBreak = -1;
            continue;
        }
        if (CanBreakBefore(i, start)) lastBreak = i;
        // With a limit of 50 and advances of 10, "aaa bbb" overflows at the second b (50 + 10 >
        // 50). The last break is the first b, so "aaa " ends with width 30, and x restarts at 10
        // for the b carried over.
        if (wrap && i > start && !IsSpace(item.c) && x + item.glyph.advance > s.maxWidth) {
            const int at = lastBreak > start ? lastBreak : i;
            EndLine(start, at);
            start = at;
            while (start < i && IsSpace(items_[std::size_t(start)].c)) ++start;
            x = 0.0f;
            for (int k = start; k < i; ++k) x += items_[std::size_t(k)].glyph.advance;
            lastBreak = -1;
        }
        x += item.glyph.advance;
    }
    // Runs even when no items are left, so an empty text, or one ending in a newline, gets a final
    // empty line.
    EndLine(start, n);

    for (const Line& line : lines_) size_.x = std::max(size_.x, line.width);
    const float count = static_cast<float>(lines_.size());
    // The line step counts only between lines: three lines with ascender 20, descender 5 and step
    // 30 are 20 + 5 + 60 = 85 high.
    size_.y = count > 0.0f ? metrics_.ascender + metrics_.descender + (count - 1.0f) * lineStep_ : 0.0f;
}

}  // namespace Zarno
