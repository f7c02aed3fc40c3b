/*
 * Turns an image element into at most two quads: an optional shadow, then the picture or the
 * shape. Populate works in screen pixels, converting canvas lengths with the smaller of the two
 * axis scales. Linear fills narrow the clip rectangle, while radial fills are passed on in the
 * quad. Colours go through the context's visual state before they are stored.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/ui/PictureQuad.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiResources.h"

namespace Zarno {
namespace {

Color Darker(const Color& c, float by) {
    const float k = 1.0f - std::clamp(by, 0.0f, 1.0f);
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

UiRect Grow(const UiRect& r, float by) {
    return UiRect{r.min - Vec2(by), r.max + Vec2(by)};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // Clamping alone would let NaN through, so non-finite amounts become 0 first.
    fillAmount = std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
}

void Image::Populate(UiDrawList& out, const UiDrawContext& ctx) {
    const UiRect r = ctx.rect.screenRect();
    if (r.IsEmpty()) return;
    const Vec2 ppu = ctx.rect.pixelsPerUnit();
    const float unit = std::min(ppu.x, ppu.y);
    // Clamped again because the field can also be set without SetFillAmount.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod != None && amount <= 0.0f) return;

    // Linear fills cut the element (and its outline) like a mask.
    UiRect cut = r;
    bool hasCut = ctx.clip != nullptr;
    if (ctx.clip != nullptr) cut = cut.Intersect(*ctx.clip);
    if (fillMethod == Horizontal || fillMethod == Vertical) {
        const int axis = fillMethod == Horizontal ? 0 : 1;
        const float length = r.max[axis] - r.min[axis];
        // The margin of 2 pixels keeps the soft outer edge on the sides that the fill does not
        // cut. The cut side is then set exactly: for a span of 0 to 200 and an amount of 0.25,
        // origin 1 moves the minimum to 150.
        UiRect fill = Grow(r, 2.0f);
        if (fillOrigin == 1) {
            fill.min[axis] = r.max[axis] - length * amount;
        } else {
            fill.max[axis] = r.min[axis] + length * amount;
        }
        cut = hasCut ? cut.Intersect(fill) : fill;
        hasCut = true;
    }
    const UiRect* clip = hasCut ? &cut : nullptr;

    UiQuad q;
    // Limited to half the shorter side, where the ends become full semicircles.
    const float radius = std::min(cornerRadius * unit, std::min(r.width(), r.height()) * 0.5f);
    q.radius = std::max(0.0f, radius);
    if (fillMethod == Radial) {
        q.radialFill = amount;
        q.radialOrigin = float(std::clamp(fillOrigin, 0, 3)) * 90.0f;
    }

    const bool picture = !sprite.IsEmpty();
    SpriteCache::Sprite found;
    // The longer side in canvas units times the canvas scale, passed to the sprite cache as the
    // size wanted for the picture.
    const float rasterSize = std::max(ctx.rect.size().x, ctx.rect.size().y) * ctx.canvasScale;
    const bool havePicture = picture && ctx.resources.sprites().Get(sprite.path, rasterSize, found);

    if (!picture && shadowColor.a > 0.0f) {
        UiQuad s = q;
        s.mode = UiQuad::Shadow;
        s.shapeRect = UiRect{r.min + shadowOffset * ppu, r.max + shadowOffset * ppu};
        s.softness = std::max(1.0f, shadowSoftness * unit);
        // The quad must reach beyond the shape by the softness, or the blur would end in a hard
        // edge.
        s.rect = Grow(s.shapeRect, s.softness);
        s.top = s.bottom = ctx.visual.Apply(shadowColor);
        s.radius = q.radius;
        // Uses the context's clip rather than the fill's cut, so a linear fill leaves the shadow
        // whole.
        out.Add(s, ctx.clip);
    }

    q.top = ctx.visual.Apply(color);
    q.bottom = ctx.visual.Apply(Darker(color, gradient));
    if (havePicture) {
        MakePictureQuad(q, r, found, preserveAspect, Vec2(0.0f) + uvOffset, Vec2(1.0f) + uvOffset);
        out.Add(q, clip);
        return;
    }
    // A shape, or the picture's stand-in when it cannot be had (the cache has logged why).
    q.mode = UiQuad::Shape;
    q.shapeRect = r;
    q.rect = Grow(r, 1.0f);  // room for the anti-aliased edge
    q.outlineWidth = outlineWidth * unit;
    q.outline = ctx.visual.Apply(outlineColor);
    out.Add(q, clip);
}

void Image::Register(ComponentFactory& factory) {
    factory.Register<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("uvOffset", &Image::uvOffset)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("outlineWidth", &Image::outlineWidth)
        .Field("outlineColor", &Image::outlineColor)
        .Field("gradient", &Image::gradient)
        .Field("shadowColor", &Image::shadowColor)
        .Field("shadowOffset", &Image::shadowOffset)
        .Field("shadowSoftness", &Image::shadowSoftness)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Handler("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace Zarno
