/*
 * Reads picture files, turns them into premultiplied RGBA pixels and hands out the texture regions
 * that hold them. Get asks Load for the source, which is kept per path along with failures, then
 * looks for a sprite of the wanted size bucket. On a miss, Rasterise fills the shared scratch
 * buffer, which is uploaded to the atlas or to a separate texture. ForgetAtlasEntries drops
 * sprites but keeps sources, so the next Get rebuilds them without reading the file again.
 */
#include "platform/ui/SpriteCache.h"

#include <librsvg/rsvg.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/ui/UiTextureStore.h"

namespace Zarno {
namespace {

// Ignores case in s only, so tail must be given in lower case. The cast matters because tolower is
// undefined for negative char values.
bool EndsWith(const std::string& s, const char* tail) {
    const std::size_t n = std::char_traits<char>::length(tail);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    }
    return true;
}

}  // namespace

SpriteCache::SpriteCache(UiTextureStore& store, UiAtlas& atlas, int atlasLimit)
    : store_(store), atlas_(atlas), atlasLimit_(atlasLimit) {}

int SpriteCache::SizeBucket(float pixelSize) {
    // Rounds up to a multiple of 32: 33 gives 64, and anything below 1 gives 32. Above 2048 the
    // clamp takes over, so larger displays share one picture.
    const int px = static_cast<int>(std::ceil(std::max(1.0f, pixelSize) / 32.0f)) * 32;
    return std::clamp(px, 32, 2048);
}

SpriteCache::Source* SpriteCache::Load(std::string_view pathView) {
    if (auto known = sources_.find(pathView); known != sources_.end()) {
        return known->second.ok ? &known->second : nullptr;
    }
    const std::string path(pathView);
    // The entry exists, with ok false, before anything is tried, so a failed path is not read
    // again. Map nodes do not move, so the returned pointer outlives later insertions.
    Source& src = sources_[path];

    const auto fail = [&](const std::string& why) -> Source* {
        // insert reports true only for a path not yet in the set, which limits the log to one line
        // per path.
        if (reported_.insert(path).second) Log::Warning("UI picture assets/", path, ": ", why);
        return nullptr;
    };
    // Joining an absolute path would replace the root altogether. Two dots are refused anywhere,
    // even inside a name such as a..b.svg.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/')
        return fail("unsafe path");
    std::ifstream in(root_ / path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string bytes = buffer.str();

    if (EndsWith(path, ".svg")) {
        GError* error = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
        if (handle == nullptr) {
            const std::string why = error != nullptr ? error->message : "not an SVG file";
            if (error != nullptr) g_error_free(error);
            return fail(why);
        }
        gdouble w = 0, h = 0;
        // Files without a size in pixels fall back to the logical rectangle of the whole drawing;
        // the null id selects the document.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
            RsvgRectangle ink{}, logical{};
            if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
                w = logical.width;
                h = logical.height;
            }
        }
        // Only the size was needed. The bytes are kept, and Rasterise parses them again for each
        // new bucket.
        g_object_unref(handle);
        if (!(w > 0 && h > 0)) return fail("has no size (give it width and height or a viewBox)");
        src.svg = true;
        src.bytes = std::move(bytes);
        src.natural = Vec2(float(w), float(h));
    } else if (EndsWith(path, ".png")) {
        int w = 0, h = 0, channels = 0;
        // The final 4 asks for RGBA whatever channels the file has, so the loops below can step by
        // four.
        stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                              int(bytes.size()), &w, &h, &channels, 4);
        if (data == nullptr) return fail(std::string("not a readable PNG: ") + stbi_failure_reason());
        src.pixels.assign(data, data + std::size_t(w) * std::size_t(h) * 4u);
        stbi_image_free(data);
        // Multiplies colour by alpha to match the premultiplied output of the SVG path. Adding 127
        // rounds to nearest: 200 at alpha 128 becomes 100.
        for (std::size_t i = 0; i < src.pixels.size(); i += 4) {
            const unsigned a = src.pixels[i + 3];
            for (std::size_t k = 0; k < 3; ++k)
                src.pixels[i + k] = std::uint8_t((src.pixels[i + k] * a + 127) / 255);
        }
        src.width = w;
        src.height = h;
        src.natural = Vec2(float(w), float(h));
    } else {
        return fail("is neither .svg nor .png");
    }
    src.ok = true;
    return &src;
}

bool SpriteCache::Rasterise(Source& src, int bucket, std::vector<std::uint8_t>& rgba, int& w, int& h) {
    // PNG pixels are not scaled, so the bucket plays no part.
    if (!src.svg) {
        w = src.width;
        h = src.height;
        rgba = src.pixels;
        return true;
    }
    const float longer = std::max(src.natural.x, src.natural.y);
    // The longer side becomes the bucket size and the other keeps the proportion: 100 x 50 at
    // bucket 64 gives 64 x 32. The minimum of 1 keeps a very thin picture from losing a side.
    const float k = float(bucket) / longer;
    w = std::max(1, int(std::lround(src.natural.x * k)));
    h = std::max(1, int(std::lround(src.natural.y * k)));
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(src.bytes.data()),
                                                   src.bytes.size(), &error);
    if (handle == nullptr) {
        if (error != nullptr) g_error_free(error);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    if (error != nullptr) g_error_free(error);
    // Cairo requires pending drawing to be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    if (ok) {
        // Cairo keeps premultiplied native-endian ARGB words; the store wants R, G, B, A bytes.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        rgba.resize(std::size_t(w) * std::size_t(h) * 4u);
        for (int y = 0; y < h; ++y) {
            // Rows are stride bytes apart, which may be more than w * 4. Shifting whole words
            // below gives the right channels on either byte order.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = row[x];
                std::uint8_t* out = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4u];
                out[0] = std::uint8_t(p >> 16);
                out[1] = std::uint8_t(p >> 8);
                out[2] = std::uint8_t(p);
                out[3] = std::uint8_t(p >> 24);
            }
        }
    }
    // Reached whether or not rendering worked, so the three objects are released in both cases.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}

Vec2 SpriteCache::NaturalSize(std::string_view path) {
    Source* src = Load(path);
    return src != nullptr ? src->natural : Vec2(0.0f);
}

bool SpriteCache::Get(std::string_view path, float pixelSize, Sprite& out) {
    Source* src = Load(path);
    if (src == nullptr) return false;
    // All requests for a PNG share bucket 0, so it is uploaded once whatever size is shown.
    const int bucket = src->svg ? SizeBucket(pixelSize) : 0;
    for (const auto& [b, sprite] : src->sizes) {
        if (b == bucket) {
            out = sprite;
            return true;
        }
    }
    int w = 0, h = 0;
    if (!Rasterise(*src, bucket, scratch_, w, h)) {
        if (reported_.insert(std::string(path)).second)
            Log::Warning("UI picture assets/", path, ": cannot be drawn");
        // Makes Load return null for this path from now on, so drawing is not attempted again.
        src->ok = false;
        return false;
    }
    Sprite sprite;
    sprite.naturalSize = src->natural;
    // A picture that is small enough but finds no room in the atlas also gets its own texture,
    // whose region then covers the full 0..1 range.
    if (std::max(w, h) <= atlasLimit_ && atlas_.Allocate(w, h, sprite.region)) {
        atlas_.Write(sprite.region, scratch_.data());
    } else {
        const std::uint32_t id = store_.Create(w, h);
        store_.Write(id, 0, 0, w, h, scratch_.data());
        sprite.region = AtlasRegion{id, 0, 0, w, h, Vec2(0.0f), Vec2(1.0f)};
    }
    src->sizes.emplace_back(bucket, sprite);
    out = sprite;
    return true;
}

void SpriteCache::ForgetAtlasEntries() {
    const auto& pages = atlas_.pages();
    for (auto& [path, src] : sources_) {
        std::erase_if(src.sizes, [&](const auto& entry) {
            // Sprites with their own texture match no atlas page and stay valid.
            return std::find(pages.begin(), pages.end(), entry.second.region.texture) != pages.end();
        });
    }
}

}  // namespace Zarno
