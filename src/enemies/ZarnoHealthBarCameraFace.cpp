#include "enemies/ZarnoHealthBarCameraFace.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Fendrik {

void ZarnoHealthBarCameraFace::OnFrame() {
    const Zarno::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    // Looking at the camera shows it the bar's back; half a turn about its own up axis shows the front.
    object().LookAt(camera->object().position());
    object().Rotate(Zarno::Axis::Up, 180.0f, Zarno::Space::Self);
}

Zarno::Camera* ZarnoHealthBarCameraFace::MainCamera() {
    if (Zarno::Camera* held = camera_.Get(); held != nullptr && held->IsActiveAndEnabled()) return held;
    Zarno::Camera* first = nullptr;
    Zarno::Camera* main = nullptr;
    for (Zarno::Camera* c : engine().FindAll<Zarno::Camera>()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (first == nullptr) first = c;
        if (c->IsMain()) {
            main = c;
            break;
        }
    }
    camera_ = main != nullptr ? main : first;
    return camera_.Get();
}

void ZarnoHealthBarCameraFace::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoHealthBarCameraFace>("ZarnoHealthBarCameraFace");
}

}  // namespace Fendrik
