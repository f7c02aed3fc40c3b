/*
 * Advances a horizontal texture offset with the game time and writes it to the image each frame.
 */
#include "motion/MotionImageOffset.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Fendrik {

void MotionImageOffset::OnStart() {
    // Replaces whatever the field held before.
    image = object().GetComponent<Zarno::Image>();
    if (!image)
        Zarno::Log::Warning("motionImageOffset ", object().Path(), ": no Image on the object to scroll");
}

void MotionImageOffset::OnFrame() {
    offset += engine().time().DeltaTime() * scrollSpeed;
    // The excess is dropped: 0.996 plus a step of 0.008 restarts at 0, not at 0.004. The test on
    // -1 serves negative speeds.
    if (offset >= 1.0f || offset <= -1.0f) offset = 0.0f;
    // The vertical offset is reset to 0 here each frame.
    if (Zarno::Image* i = image.Get()) i->uvOffset = Zarno::Vec2(offset, 0.0f);
}

void MotionImageOffset::Register(Zarno::ComponentFactory& factory) {
    factory.Register<MotionImageOffset>("motionImageOffset")
        .Field("image", &MotionImageOffset::image)
        .RuntimeState()
        .Field("offset", &MotionImageOffset::offset)
        .Field("scrollSpeed", &MotionImageOffset::scrollSpeed);
}

}  // namespace Fendrik
