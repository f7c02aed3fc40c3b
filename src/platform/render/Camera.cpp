/*
 * Turns the object's pose and the lens fields into view and projection matrices, and converts
 * between world points and viewport pixels with them. Matrices are computed afresh on each call,
 * so field changes show at once. While enabled, the camera is listed with the render system, if
 * the engine has one.
 */
#include "platform/render/Camera.h"

#include "platform/core/ComponentFactory.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void Camera::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void Camera::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

bool Camera::IsMain() const {
    return main || object().CompareTag("MainCamera");
}

Mat4 Camera::ViewMatrix() const {
    // Built from position and rotation alone, so the object's scale does not distort the view.
    const Mat4 world = glm::translate(Mat4(1.0f), object().position()) * glm::mat4_cast(object().rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    const float nearZ = std::max(nearClip, 1e-4f);
    // Keeps the far plane beyond the near one, as equal planes would divide by zero: near 0.3 with
    // far 0.1 gives far 0.3003.
    const float farZ = std::max(farClip, nearZ * 1.001f);
    // Left-handed: camera space looks along +z, which this projection keeps in front.
    return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-4f), nearZ, farZ);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, int width, int height) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip =
        ProjectionMatrix(static_cast<float>(width) / static_cast<float>(std::max(height, 1))) * view;
    // A point level with the camera has no projection; this avoids the division by zero.
    if (clip.w == 0.0f) return Vec3(0.0f, 0.0f, view.z);
    const Vec3 ndc = Vec3(clip) / clip.w;
    // Maps -1..1 to 0..size: x = 0.5 in an 800 pixel wide viewport lands at 600.
    return Vec3((ndc.x * 0.5f + 0.5f) * static_cast<float>(width),
                (ndc.y * 0.5f + 0.5f) * static_cast<float>(height), view.z);
}

Ray Camera::ScreenPointToRay(const Vec2& pixel, int width, int height) const {
    const Mat4 inv = glm::inverse(
        ProjectionMatrix(static_cast<float>(width) / static_cast<float>(std::max(height, 1))) * ViewMatrix());
    const float x = pixel.x / static_cast<float>(std::max(width, 1)) * 2.0f - 1.0f;
    const float y = pixel.y / static_cast<float>(std::max(height, 1)) * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes in this projection's clip range, so the ray
    // starts on the near plane, not at the camera's position.
    Vec4 nearPoint = inv * Vec4(x, y, -1.0f, 1.0f);
    Vec4 farPoint = inv * Vec4(x, y, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = Vec3(nearPoint);
    ray.direction = glm::normalize(Vec3(farPoint - nearPoint));
    return ray;
}

void Camera::Register(ComponentFactory& factory) {
    factory.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("useSky", &Camera::useSky)
        .Field("main", &Camera::main);
}

}  // namespace Zarno
