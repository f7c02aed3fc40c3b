#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontSettings.h"
#include "platform/ui/UiAtlas.h"

namespace Zarno {

// The UI's fonts: a chain of FreeType faces (primary, then fallbacks) for each of two weights,
// per-size metrics and advances, and glyph images rasterised on demand into the UI atlas (plain, or
// stroked for outlined text). Sizes are whole pixels. Without any usable font it stays empty:
// texts measure as zero and draw nothing, and the reason is logged once.
class FontLibrary {
public:
    struct LineMetrics {
        float ascender = 0.0f;    // pixels above the baseline
        float descender = 0.0f;   // pixels below the baseline (positive)
        float lineHeight = 0.0f;  // baseline to baseline
    };
    struct Glyph {
        std::uint16_t face = 0;   // index in the weight's chain
        std::uint32_t index = 0;  // 0: the face's missing-glyph box
        float advance = 0.0f;     // pixels
    };
    struct GlyphImage {
        AtlasRegion region;  // empty (width 0) for blank glyphs such as spaces
        int left = 0;        // pixels from the pen to the image's left edge
        int top = 0;         // pixels from the baseline up to the image's top edge
    };

    explicit FontLibrary(const FontSettings& settings = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const;
    // Whether some face of the chain has a glyph for every character of the UTF-8 text.
    bool Covers(std::string_view utf8, bool bold = false);
    // The families of the regular chain, primary first (for logs and tests).
    std::vector<std::string> FaceNames() const;

    LineMetrics Metrics(int pixelSize, bool bold);
    Glyph Lookup(char32_t c, int pixelSize, bool bold);
    // The glyph's image at a size, outlined by `outline` pixels when above 0; nullptr when the atlas
    // is full (the caller resets it at the next frame) or the glyph cannot be drawn.
    const GlyphImage* Image(const Glyph& glyph, int pixelSize, int outline, bool bold, UiAtlas& atlas);
    // Forgets the glyph images (after an atlas reset).
    void ForgetImages() { images_.clear(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, GlyphImage> images_;
    std::unordered_map<std::uint32_t, LineMetrics> metrics_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace Zarno
