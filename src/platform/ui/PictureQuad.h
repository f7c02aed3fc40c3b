#pragma once

#include "platform/ui/SpriteCache.h"
#include "platform/ui/UiQuad.h"

namespace Zarno {

// Fills `q` to draw a picture over `rect` (screen pixels), fitted inside it keeping the picture's
// proportions when `keepAspect`, with picture coordinates from uvFrom (left, top) to uvTo; coordinates
// outside 0..1 repeat the picture.
void MakePictureQuad(UiQuad& q, UiRect rect, const SpriteCache::Sprite& sprite, bool keepAspect, Vec2 uvFrom,
                     Vec2 uvTo);

}  // namespace Zarno
