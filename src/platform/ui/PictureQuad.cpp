/*
 * Turns a target rectangle and a cached sprite into a drawable quad: it first shrinks the
 * rectangle if proportions are kept, then picks plain or tiled drawing and copies the sprite's
 * texture region.
 */
#include "platform/ui/PictureQuad.h"

namespace Zarno {

void MakePictureQuad(UiQuad& q, UiRect rect, const SpriteCache::Sprite& sprite, bool keepAspect, Vec2 uvFrom,
                     Vec2 uvTo) {
    if (keepAspect && sprite.naturalSize.x > 0.0f && sprite.naturalSize.y > 0.0f) {
        const float aspect = sprite.naturalSize.x / sprite.naturalSize.y;
        const Vec2 size = rect.size();
        Vec2 fitted = size;
        // A picture of aspect 1 in a 200 by 100 rectangle is too wide, so it becomes 100 by 100
        // about the same centre.
        if (size.x / size.y > aspect) {
            fitted.x = size.y * aspect;
        } else {
            fitted.y = size.x / aspect;
        }
        const Vec2 c = rect.center();
        rect = UiRect{c - fitted * 0.5f, c + fitted * 0.5f};
    }
    // Reversed coordinates also count as tiled, even inside 0..1.
    const bool tiled = uvFrom.x < 0.0f || uvFrom.y < 0.0f || uvTo.x > 1.0f || uvTo.y > 1.0f ||
                       uvFrom.x > uvTo.x || uvFrom.y > uvTo.y;
    q.mode = tiled ? UiQuad::TiledImage : UiQuad::Image;
    q.rect = rect;
    q.shapeRect = rect;
    // Picture rows run top to bottom, the screen's y bottom to top.
    q.uvMin = Vec2(uvFrom.x, uvTo.y);
    q.uvMax = Vec2(uvTo.x, uvFrom.y);
    q.texture = sprite.region.texture;
    q.regionMin = sprite.region.uvMin;
    q.regionSize = sprite.region.uvMax - sprite.region.uvMin;
}

}  // namespace Zarno
