/*
 * Moves its object to where the pointer's ray meets a horizontal plane, recolours it while a touch
 * is down and emits particles when one begins. The first touch takes precedence over the mouse,
 * which moves the object but never counts as pressed.
 */
#include "platform/render/PointerProbe.h"

#include "platform/core/ComponentFactory.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void PointerProbe::OnFrame() {
    const InputSystem* input = engine().GetSystem<InputSystem>();
    const RenderSystem* render = engine().GetSystem<RenderSystem>();
    // Without a render system, a camera is looked up directly among the components.
    Camera* camera = render != nullptr ? render->MainCamera() : engine().FindFirst<Camera>();
    if (input == nullptr || camera == nullptr) return;
    const DeviceInfo* device = engine().GetService<DeviceInfo>();
    const int width = device != nullptr ? device->Screen().Width() : 540;
    const int height = device != nullptr ? device->Screen().Height() : 960;

    bool pressed = false;
    bool began = false;
    Vec2 pointer = input->MousePosition();
    if (!input->Touches().empty()) {
        const Touch& t = input->Touches().front();
        pointer = t.position;
        pressed = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
        began = t.phase == TouchPhase::Began;
    }
    const Ray ray = camera->ScreenPointToRay(pointer, width, height);
    // A ray almost parallel to the plane would make the division blow up; the object then keeps
    // its last place.
    if (std::abs(ray.direction.y) > 1e-5f) {
        // From a height of 10 with direction y of -0.5 to a plane at 0, the distance is -10 / -0.5
        // = 20. A negative result means the plane lies behind the ray.
        const float distance = (planeHeight - ray.origin.y) / ray.direction.y;
        if (distance > 0.0f) {
            hasHit_ = true;
            lastHit_ = ray.origin + ray.direction * distance;
            // Raised by half its scale, so a centred mesh one unit high rests on the plane.
            object().SetPosition(lastHit_ + Vec3(0.0f, object().lossyScale().y * 0.5f, 0.0f));
        }
    }
    if (auto* renderer = object().GetComponent<MeshRenderer>())
        renderer->color = pressed ? pressedColor : idleColor;
    // Only the Began phase emits, so holding a touch doesn't repeat the burst.
    if (began) {
        if (auto* particles = object().GetComponent<ParticleSystem>()) particles->Emit(12);
    }
}

void PointerProbe::Register(ComponentFactory& factory) {
    factory.Register<PointerProbe>("PointerProbe")
        .Field("planeHeight", &PointerProbe::planeHeight)
        .Field("idleColor", &PointerProbe::idleColor)
        .Field("pressedColor", &PointerProbe::pressedColor);
}

}  // namespace Zarno
