#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The level camera: keeps the ball in view from the side opposite the goal, so that the goal lies
// ahead on screen. Holds still while `stopcamera` is set (after the goal or a border).
class ZarnoPlayerFollow : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ObjectHandle GoalTransform;
    Zarno::ObjectHandle PlayerTransform;
    bool useLastUpdate = false;
    Zarno::Vec3 _cameraOffset{0.0f};
    float SmoothFactor = 0.25f;
    bool LookAtPlayer = false;
    bool stopcamera = false;
    // Degrees: the camera's vertical field of view on a 16:9 landscape screen. A wider screen shows the
    // arena's sides anyway, so the view opens up instead: more of the way from the ball to the goal,
    // and room above the goal for the HUD's top row. Screens between square and 16:9 blend toward it;
    // portrait screens keep the camera's own field of view. 0 keeps it on every screen.
    float wideFieldOfView = 64.0f;

    void OnStart() override;
    void OnLateFrame() override;
    void updatePlayer(Zarno::GameObject* transform) { PlayerTransform = Zarno::ObjectHandle(transform); }

    // Spherical interpolation of two position vectors about the world origin: the direction turns by
    // `t` of the angle between them, the length goes linearly between their lengths.
    static Zarno::Vec3 Slerp(const Zarno::Vec3& from, const Zarno::Vec3& to, float t);
    // The vertical field of view for a screen of that width / height, from the camera's own (degrees).
    static float FieldOfViewFor(float aspect, float ownFieldOfView, float wideFieldOfView);

private:
    void FrameForScreen();

    float ownFieldOfView_ = 0.0f;  // the camera's field of view as the scene set it; 0 before start
};

}  // namespace Fendrik
