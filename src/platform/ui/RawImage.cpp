/*
 * Draws one picture as a single tinted quad: the sprite cache supplies the picture at a suitable
 * size, MakePictureQuad lays it out, and the draw list receives it with the current clip.
 */
#include "platform/ui/RawImage.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/ui/PictureQuad.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiResources.h"

namespace Zarno {

void RawImage::Populate(UiDrawList& out, const UiDrawContext& ctx) {
    const UiRect r = ctx.rect.screenRect();
    if (r.IsEmpty() || texture.IsEmpty()) return;
    SpriteCache::Sprite sprite;
    // The longer side in pixels: 200 by 50 units at a canvas scale of 2 asks for 400. Local scales
    // are not included.
    const float rasterSize = std::max(ctx.rect.size().x, ctx.rect.size().y) * ctx.canvasScale;
    if (!ctx.resources.sprites().Get(texture.path, rasterSize, sprite)) return;  // logged by the cache
    UiQuad q;
    q.top = q.bottom = ctx.visual.Apply(color);
    // An offset of 0.5 with scale 1 spans 0.5 to 1.5, which repeats the picture.
    MakePictureQuad(q, r, sprite, preserveAspect, uvOffset, uvOffset + uvScale);
    out.Add(q, ctx.clip);
}

void RawImage::Register(ComponentFactory& factory) {
    factory.Register<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvOffset", &RawImage::uvOffset)
        .Field("uvScale", &RawImage::uvScale)
        .Field("preserveAspect", &RawImage::preserveAspect);
}

}  // namespace Zarno
