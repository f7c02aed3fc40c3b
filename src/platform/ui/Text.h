#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace Zarno {

class ComponentFactory;
class FontLibrary;

// A text label. Sizes in canvas units (fontSize is the pixel size at the reference resolution);
// glyphs are rasterised at the screen's pixel size, so text stays sharp at every scale. Alignment is
// 0 upper-left, 1 upper-centre, 2 upper-right, 3..5 middle, 6..8 lower. Wrapping breaks lines at the
// element's width; '\n' always breaks. Best fit shrinks the size (down to minSize) until the text fits
// the element. An outline (outlineWidth > 0) and a drop shadow (shadowColor with alpha) are drawn
// under the letters: white text with a dark outline reads on any colour.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;
    int alignment = 4;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10.0f;
    float lineSpacing = 1.0f;
    bool bold = false;
    float outlineWidth = 0.0f;
    Color outlineColor{0.29f, 0.204f, 0.149f, 1.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{0.0f, -4.0f};

    Text();

    void SetText(std::string value) { text = std::move(value); }
    // The size the text wants without wrapping, canvas units, at `fontSize`; (0, 0) without fonts or
    // without the UI system.
    Vec2 PreferredSize();
    // Measures any text with the library's fonts: the size in canvas units of `value` at `size` canvas
    // units on a canvas of scale `canvasScale` (pixels per unit), wrapped at maxWidth units if above 0.
    static Vec2 Measure(FontLibrary& fonts, const std::string& value, float size, float canvasScale,
                        float maxWidth = 0.0f, bool bold = false);
    // The pixel size the last drawing used (after best fit).
    int pixelSizeUsed() const { return usedPixels_; }

    void Populate(UiDrawList& out, const UiDrawContext& context) override;

    static void Register(ComponentFactory& factory);

private:
    void Relayout(FontLibrary& fonts, Vec2 boxPixels, float canvasScale);

    TextLayout layout_;
    std::string laidText_;
    Vec2 laidBox_{-1.0f};
    float laidScale_ = 0.0f;
    float laidFontSize_ = 0.0f;
    float laidMin_ = 0.0f;
    float laidSpacing_ = 0.0f;
    bool laidWrap_ = false;
    bool laidBestFit_ = false;
    bool laidBold_ = false;
    int usedPixels_ = 0;
};

}  // namespace Zarno
