/*
 * Finds fonts through fontconfig, opens them with FreeType and serves metrics, glyph lookups and
 * glyph images from caches. The constructor builds a regular and a bold chain of faces; a bold
 * request uses the regular chain when the bold one is empty. Text drawing goes from a character
 * through Lookup, which picks a face and glyph index, to Image, which rasterises that glyph into
 * the atlas. The face number is only meaningful within the chain it came from, so both calls need
 * the same bold flag. Cached images refer to atlas regions, so they must be forgotten whenever the
 * atlas is reset.
 */
#include "platform/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Utf8.h"

namespace Zarno {

// Holds the FreeType objects, which keeps the FreeType and fontconfig headers out of the public
// header.
struct FontLibrary::Impl {
    struct Face {
        FT_Face face = nullptr;
        std::string family;
        std::string file;
        int size = 0;  // the pixel size currently set
    };
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<Face> chains[2];  // regular, bold

    // Faces and the stroker belong to the library, so they are released before it. The null checks
    // cover a constructor that stopped early.
    ~Impl() {
        for (auto& chain : chains) {
            for (Face& f : chain) FT_Done_Face(f.face);
        }
        if (stroker != nullptr) FT_Stroker_Done(stroker);
        if (library != nullptr) FT_Done_FreeType(library);
    }

    // A face has a single current size shared by its users, so this must run before metrics are
    // read or a glyph is loaded. Remembering the size avoids setting it again. A failure leaves
    // the remembered size unchanged, for example when a bitmap-only face lacks the size.
    bool SetSize(Face& f, int px) {
        if (f.size == px) return true;
        if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(px)) != 0) return false;
        f.size = px;
        return true;
    }

    // Opens the face fontconfig picks for `pattern`; skips files already in the chain.
    void AddMatch(FcPattern* pattern, std::vector<Face>& chain, const std::string* requireFamily) {
        // FcFontMatch expects both substitutions to have been applied to the pattern first. The
        // pattern is consumed here: it is destroyed on every path, so callers must not use it
        // afterwards.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (match == nullptr) return;
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetString(match, FC_FAMILY, 0, &family);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The file and family strings belong to the match, so they are copied before the match
            // is destroyed.
            const std::string path = reinterpret_cast<const char*>(file);
            const std::string name = family != nullptr ? reinterpret_cast<const char*>(family) : "";
            // Fontconfig answers with the closest font even when the requested family is not
            // installed. Comparing the returned name detects such a substitute; fallback searches
            // pass null and accept it.
            const bool wanted = requireFamily == nullptr || name == *requireFamily;
            const bool known =
                std::any_of(chain.begin(), chain.end(), [&](const Face& f) { return f.file == path; });
            if (wanted && !known) {
                FT_Face face = nullptr;
                if (FT_New_Face(library, path.c_str(), index, &face) == 0) {
                    chain.push_back(Face{face, name, path, 0});
                } else {
                    Log::Warning("UI fonts: cannot open ", path);
                }
            }
        }
        FcPatternDestroy(match);
    }
};

namespace {

// Packs the character into bits 0 to 20, enough for any Unicode code point, the size into bits 21
// to 36 and the weight into bit 40, so the fields do not overlap.
std::uint64_t GlyphKey(char32_t c, int px, bool bold) {
    return std::uint64_t(c) | (std::uint64_t(px & 0xFFFF) << 21) | (std::uint64_t(bold) << 40);
}

// Keys by glyph index and face rather than by character, so characters that share a glyph share
// its image. The outline is part of the key because a stroked image differs from the plain one.
std::uint64_t ImageKey(const FontLibrary::Glyph& g, int px, int outline, bool bold) {
    return std::uint64_t(g.index) | (std::uint64_t(g.face & 0xFF) << 24) |
           (std::uint64_t(px & 0xFFFF) << 32) | (std::uint64_t(outline & 0x7F) << 48) |
           (std::uint64_t(bold) << 56);
}

}  // namespace

FontLibrary::FontLibrary(const FontSettings& settings) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        Log::Error("UI fonts: FreeType did not start; text will not be drawn");
        // A null library tells the destructor that there is nothing to release. The chains stay
        // empty, which is how the other methods recognise that no text can be drawn.
        impl_->library = nullptr;
        return;
    }
    FT_Stroker_New(impl_->library, &impl_->stroker);
    if (FcInit() == FcFalse) {
        Log::Error("UI fonts: fontconfig did not start; text will not be drawn");
        return;
    }
    // Order within a chain is priority, since Lookup takes the first face that has the character:
    // one preferred family, then a face per fallback language, then generic sans.
    for (int bold = 0; bold < 2; ++bold) {
        auto& chain = impl_->chains[bold];
        const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
        for (const std::string& family : settings.families) {
            FcPattern* p = FcPatternCreate();
            FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            FcPatternAddInteger(p, FC_WEIGHT, weight);
            const std::size_t before = chain.size();
            impl_->AddMatch(p, chain, &family);
            // Growth of the chain is the sign that the family was really found, so the less
            // preferred families are not tried.
            if (chain.size() > before) break;
        }
        for (const std::string& lang : settings.fallbackLanguages) {
            FcPattern* p = FcPatternCreate();
            FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
            FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
            FcPatternAddInteger(p, FC_WEIGHT, weight);
            impl_->AddMatch(p, chain, nullptr);
        }
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(p, FC_WEIGHT, weight);
        impl_->AddMatch(p, chain, nullptr);
    }
    if (impl_->chains[0].empty()) {
        Log::Error("UI fonts: fontconfig found no usable font; text will not be drawn");
        // The bold chain falls back to the regular one and vice versa, so both empty here.
        impl_->chains[1].clear();
    } else if (impl_->chains[1].empty()) {
        Log::Warning("UI fonts: no bold face; bold text uses the regular faces");
    }
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::available() const {
    return !impl_->chains[0].empty();
}

std::vector<std::string> FontLibrary::FaceNames() const {
    std::vector<std::string> out;
    for (const auto& f : impl_->chains[0]) out.push_back(f.family);
    return out;
}

FontLibrary::LineMetrics FontLibrary::Metrics(int px, bool bold) {
    px = std::clamp(px, 1, 1024);
    // The size is at most 1024, which leaves bit 16 free for the weight: 32 pixels in bold gives
    // 0x10020.
    const std::uint32_t key = std::uint32_t(px) | (bold ? 0x10000u : 0u);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    auto& chain = impl_->chains[bold && !impl_->chains[1].empty() ? 1 : 0];
    LineMetrics m;
    // The tallest face of the chain sets the line, so fallback glyphs never overlap the next line.
    for (auto& f : chain) {
        if (!impl_->SetSize(f, px)) continue;
        const FT_Size_Metrics& sm = f.face->size->metrics;
        // FreeType reports these in 64ths of a pixel, with the descender negative below the
        // baseline. A descender of -448 becomes 7 pixels.
        m.ascender = std::max(m.ascender, float(sm.ascender) / 64.0f);
        m.descender = std::max(m.descender, -float(sm.descender) / 64.0f);
        m.lineHeight = std::max(m.lineHeight, float(sm.height) / 64.0f);
    }
    // Some fonts state a height smaller than their own extents, and the maxima may come from
    // different faces, so the line is widened to hold both.
    m.lineHeight = std::max(m.lineHeight, m.ascender + m.descender);
    metrics_.emplace(key, m);
    return m;
}

FontLibrary::Glyph FontLibrary::Lookup(char32_t c, int px, bool bold) {
    px = std::clamp(px, 1, 1024);
    const std::uint64_t key = GlyphKey(c, px, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Starts as face 0, index 0, so a character that no face has ends up as the primary face's
    // missing-glyph box and still takes up that box's advance.
    Glyph g;
    auto& chain = impl_->chains[bold && !impl_->chains[1].empty() ? 1 : 0];
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const FT_UInt index = FT_Get_Char_Index(chain[i].face, static_cast<FT_ULong>(c));
        if (index != 0) {
            g.face = static_cast<std::uint16_t>(i);
            g.index = index;
            break;
        }
    }
    if (!chain.empty()) {
        auto& f = chain[g.face];
        if (impl_->SetSize(f, px) && FT_Load_Glyph(f.face, g.index, FT_LOAD_DEFAULT) == 0) {
            g.advance = float(f.face->glyph->advance.x) / 64.0f;
        }
    }
    // Stored even when loading failed, with an advance of 0, so the failing load is not repeated.
    glyphs_.emplace(key, g);
    return g;
}

// Spaces and newlines are skipped, so text made only of them, or empty text, counts as covered as
// long as a face exists. Coverage does not depend on size; 16 only serves as a size for Lookup,
// whose results stay cached.
bool FontLibrary::Covers(std::string_view utf8, bool bold) {
    auto& chain = impl_->chains[bold && !impl_->chains[1].empty() ? 1 : 0];
    if (chain.empty()) return false;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t c = Utf8::Next(utf8, at);
        if (c == U'\n' || c == U' ') continue;
        if (Lookup(c, 16, bold).index == 0) return false;
    }
    return true;
}

const FontLibrary::GlyphImage* FontLibrary::Image(const Glyph& glyph, int px, int outline, bool bold,
                                                  UiAtlas& atlas) {
    px = std::clamp(px, 1, 1024);
    const std::uint64_t key = ImageKey(glyph, px, outline, bold);
    // Pointers into an unordered_map survive later insertions, so the result stays valid until
    // ForgetImages clears the map.
    if (auto it = images_.find(key); it != images_.end()) return &it->second;
    auto& chain = impl_->chains[bold && !impl_->chains[1].empty() ? 1 : 0];
    if (glyph.face >= chain.size()) return nullptr;
    auto& f = chain[glyph.face];
    if (!impl_->SetSize(f, px) || FT_Load_Glyph(f.face, glyph.index, FT_LOAD_DEFAULT) != 0) return nullptr;

    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(f.face->glyph, &g) != 0) return nullptr;
    // Only vector outlines can be stroked; a glyph that comes as a bitmap keeps its plain image.
    // The radius is in 64ths of a pixel, so 3 pixels become 192.
    if (outline > 0 && impl_->stroker != nullptr && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker_Set(impl_->stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outside border only, which renders as a filled, enlarged glyph rather than a
        // hollow ring. The last argument frees the old glyph and puts the new one in g.
        FT_Glyph_StrokeBorder(&g, impl_->stroker, 0, 1);
    }
    GlyphImage image;
    // On success the bitmap replaces g and the outline glyph is freed, so one FT_Done_Glyph is
    // enough either way. On failure an empty image is cached below.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
        const FT_Bitmap& bm = bg->bitmap;
        image.left = bg->left;
        image.top = bg->top;
        const int w = int(bm.width), h = int(bm.rows);
        if (w > 0 && h > 0) {
            // A full atlas is not cached as a result, so the same glyph can be tried again once
            // the atlas has been reset.
            if (!atlas.Allocate(w, h, image.region)) {
                FT_Done_Glyph(g);
                return nullptr;
            }
            scratch_.resize(std::size_t(w) * std::size_t(h) * 4u);
            for (int y = 0; y < h; ++y) {
                // Rows are stepped by pitch, not width, because FreeType may pad them.
                const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t a = row[x];
                    std::uint8_t* out = &scratch_[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4u];
                    out[0] = out[1] = out[2] = out[3] = a;  // white, premultiplied
                }
            }
            atlas.Write(image.region, scratch_.data());
        }
    }
    FT_Done_Glyph(g);
    return &images_.emplace(key, image).first->second;
}

}  // namespace Zarno
