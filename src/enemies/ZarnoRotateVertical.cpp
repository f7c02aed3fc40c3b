/*
 * Turns the object by a share of degreePerSecond matching the frame's length, so the speed does
 * not depend on the frame rate: 90 degrees a second over 0.02 s gives 1.8.
 */
#include "enemies/ZarnoRotateVertical.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Fendrik {

void ZarnoRotateVertical::OnFrame() {
    object().Rotate(Zarno::Axis::Up, degreePerSecond * engine().time().DeltaTime(), Zarno::Space::World);
}

void ZarnoRotateVertical::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoRotateVertical>("ZarnoRotateVertical")
        .Field("degreePerSecond", &ZarnoRotateVertical::degreePerSecond);
}

}  // namespace Fendrik
