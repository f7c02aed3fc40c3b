/*
 * Lays text out in pixels and emits a textured quad per visible glyph and pass. Populate calls
 * Relayout, which rebuilds the kept layout only when an input has changed, then draws shadow,
 * outline and fill from it. Measure and PreferredSize build temporary layouts and leave the kept
 * one alone. Canvas lengths are multiplied by the scale on the way in and divided by it on the way
 * out.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {
namespace {

int PixelsFor(float size, float scale) {
    // Whole pixel sizes from 1 to 1024, so a tiny or negative size still gives a usable font size.
    return std::clamp(static_cast<int>(std::lround(size * scale)), 1, 1024);
}

}  // namespace

Text::Text() {
    color = Color{0.290f, 0.204f, 0.149f, 1.0f};  // the kit's dark brown
}

Vec2 Text::Measure(FontLibrary& fonts, const std::string& value, float size, float scale, float maxWidth,
                   bool isBold) {
    // Written as a negation so that NaN is refused too; the scale is a divisor at the end.
    if (!(scale > 0.0f)) return Vec2(0.0f);
    TextLayout layout;
    TextLayout::Settings s;
    s.pixelSize = PixelsFor(size, scale);
    // Zero stands for no wrapping, as in Relayout.
    s.maxWidth = maxWidth > 0.0f ? maxWidth * scale : 0.0f;
    s.bold = isBold;
    layout.Build(fonts, value, s);
    return layout.size() / scale;
}

Vec2 Text::PreferredSize() {
    UiSystem* ui = engine().GetSystem<UiSystem>();
    if (ui == nullptr) return Vec2(0.0f);
    // Until the element has been laid out, the size is worked out at one pixel per unit. No
    // maxWidth is set, so the result is the unwrapped size even when wrap is on.
    float scale = 1.0f;
    if (RectTransform* rt = object().GetComponent<RectTransform>(); rt != nullptr && rt->laidOut()) {
        scale = ui->CanvasScaleOf(*rt);
    }
    TextLayout layout;
    TextLayout::Settings s;
    s.pixelSize = PixelsFor(fontSize, scale);
    s.lineSpacing = lineSpacing;
    s.bold = bold;
    layout.Build(ui->resources().fonts(), text, s);
    return layout.size() / scale;
}

void Text::Relayout(FontLibrary& fonts, Vec2 box, float scale) {
    // Any new property that affects the layout must be added both to this comparison and to the
    // copies below, or changing it leaves the old layout in place.
    const bool same = laidText_ == text && laidBox_ == box && laidScale_ == scale &&
                      laidFontSize_ == fontSize && laidMin_ == minSize && laidSpacing_ == lineSpacing &&
                      laidWrap_ == wrap && laidBestFit_ == bestFit && laidBold_ == bold;
    if (same) return;
    laidText_ = text;
    laidBox_ = box;
    laidScale_ = scale;
    laidFontSize_ = fontSize;
    laidMin_ = minSize;
    laidSpacing_ = lineSpacing;
    laidWrap_ = wrap;
    laidBestFit_ = bestFit;
    laidBold_ = bold;

    TextLayout::Settings s;
    s.maxWidth = wrap ? box.x : 0.0f;
    s.lineSpacing = lineSpacing;
    s.bold = bold;
    const int largest = PixelsFor(fontSize, scale);
    // Builds straight into layout_, so the last call decides what is drawn. Half a pixel of slack
    // absorbs rounding, and wrapped text is judged by height alone.
    const auto fits = [&](int px) {
        s.pixelSize = px;
        layout_.Build(fonts, text, s);
        const Vec2 size = layout_.size();
        return size.y <= box.y + 0.5f && (wrap || size.x <= box.x + 0.5f);
    };
    if (bestFit && !fits(largest)) {
        // Binary search for the largest size that fits, assuming that smaller sizes fit if a
        // larger one does. From 10 to 39 it tries 24, then 32 if that fits or 16 if not. When
        // nothing fits, best remains the minimum size.
        int lo = std::min(PixelsFor(minSize, scale), largest), hi = largest - 1;
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // The last size tried may have been one that failed, so the layout is built again at the
        // chosen one.
        fits(best);
        usedPixels_ = best;
    } else if (!bestFit) {
        fits(largest);
        usedPixels_ = largest;
    } else {
        // The full size already fitted, and the test in the first condition left its layout in
        // place.
        usedPixels_ = largest;
    }
}

void Text::Populate(UiDrawList& out, const UiDrawContext& ctx) {
    if (text.empty()) return;
    FontLibrary& fonts = ctx.resources.fonts();
    if (!fonts.available()) return;
    const float scale = ctx.canvasScale;
    const UiRect canvas = ctx.rect.canvasRect();
    const Vec2 box = canvas.size() * scale;
    Relayout(fonts, box, scale);
    if (layout_.lines().empty()) return;

    const int align = std::clamp(alignment, 0, 8);
    // Alignment counts along rows of three: 5 is column 2, row 1, so ax is 1 and ay 0.5, meaning
    // right and middle.
    const float ax = float(align % 3) * 0.5f;
    const float ay = float(align / 3) * 0.5f;
    const float blockTop = (box.y - layout_.size().y) * ay;
    const Vec2 ppu = ctx.rect.pixelsPerUnit();
    // Glyphs are moved to whole pixels only when one layout pixel equals one screen pixel on both
    // axes, not while the element is scaled further.
    const bool snap = std::fabs(ppu.x - scale) < 1e-4f && std::fabs(ppu.y - scale) < 1e-4f;
    // A thin outline is rounded up to one pixel so that it does not vanish at small scales.
    const int outlinePx = outlineWidth > 0.0f ? std::max(1, int(std::lround(outlineWidth * scale))) : 0;

    struct Pass {
        int outline;
        Color color;
        Vec2 offset;  // canvas units
    };
    Pass passes[3];
    int passCount = 0;
    if (shadowColor.a > 0.0f) {
        // Uses the outline's width too, so the shadow has the shape of the outlined text.
        passes[passCount++] = Pass{outlinePx, ctx.visual.Apply(shadowColor), shadowOffset};
    }
    if (outlinePx > 0) passes[passCount++] = Pass{outlinePx, ctx.visual.Apply(outlineColor), Vec2(0.0f)};
    passes[passCount++] = Pass{0, ctx.visual.Apply(color), Vec2(0.0f)};

    const auto& lines = layout_.lines();
    // All glyphs of one pass are added before the next pass starts, so the outline of one letter
    // does not cover the fill of its neighbour.
    for (int p = 0; p < passCount; ++p) {
        const Pass& pass = passes[p];
        for (const TextLayout::PlacedGlyph& g : layout_.glyphs()) {
            if (g.glyph.advance <= 0.0f && g.glyph.index == 0) continue;
            const FontLibrary::GlyphImage* image =
                fonts.Image(g.glyph, usedPixels_, pass.outline, bold, ctx.resources.atlas());
            if (image == nullptr) {
                // Asks for an atlas reset and leaves this glyph out of the current draw; the
                // remaining glyphs are still tried.
                ctx.resources.RequestAtlasReset();
                continue;
            }
            if (image->region.width == 0) continue;
            const TextLayout::Line& line = lines[std::size_t(g.line)];
            // Each line is aligned by its own width, while blockTop places the block as a whole.
            const float penX = (box.x - line.width) * ax + g.x;
            const float baseline = blockTop + layout_.metrics().ascender + float(g.line) * layout_.lineStep();
            const float left = (penX + float(image->left)) / scale;
            const float top = (baseline - float(image->top)) / scale;
            const Vec2 w(float(image->region.width) / scale, float(image->region.height) / scale);
            // Layout distances grow downwards and canvas y grows upwards, so the top is subtracted
            // from the upper edge.
            const Vec2 topLeft(canvas.min.x + left + pass.offset.x, canvas.max.y - top + pass.offset.y);
            Vec2 a = ctx.rect.ToScreen(Vec2(topLeft.x, topLeft.y - w.y));
            Vec2 b = ctx.rect.ToScreen(Vec2(topLeft.x + w.x, topLeft.y));
            if (snap) {
                // Both corners move by the same amount, which keeps the glyph's size; rounding
                // each by itself could stretch it.
                const Vec2 shift = glm::round(a) - a;
                a += shift;
                b += shift;
            }
            UiQuad q;
            q.mode = UiQuad::Glyph;
            q.rect = UiRect{a, b};
            // Corner a is the lower left one, so v starts at 1 there and falls to 0 at the top.
            q.uvMin = Vec2(0.0f, 1.0f);
            q.uvMax = Vec2(1.0f, 0.0f);
            q.top = q.bottom = pass.color;
            q.texture = image->region.texture;
            q.regionMin = image->region.uvMin;
            q.regionSize = image->region.uvMax - image->region.uvMin;
            out.Add(q, ctx.clip);
        }
    }
}

void Text::Register(ComponentFactory& factory) {
    factory.Register<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("bold", &Text::bold)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadowColor", &Text::shadowColor)
        .Field("shadowOffset", &Text::shadowOffset)
        .Handler("SetText", &Text::SetText);
}

}  // namespace Zarno
