#pragma once

#include "platform/core/Component.h"
#include "platform/core/References.h"
#include "platform/ui/Image.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Scrolls the picture of the object's own UI image sideways: each frame `offset` grows by the frame's
// game duration × scrollSpeed and starts again from 0 once it reaches 1 or -1 (a whole picture width,
// the picture repeating), and the image's uv offset becomes (offset, 0).
class MotionImageOffset : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Image> image;  // the object's own, found at start
    float offset = 0.0f;                      // picture widths
    float scrollSpeed = 0.5f;                 // picture widths per second

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Fendrik
