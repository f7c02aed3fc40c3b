/*
 * Places the level camera behind the ball on the line from the goal, and fits its field of view to
 * the screen's shape. OnStart finds the ball and the goal and records the starting offset and the
 * scene's own field of view. OnLateFrame then refits the view, works out a target position from
 * the two objects and moves part of the way there with Slerp.
 */
#include "level/ZarnoPlayerFollow.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "level/ZarnoGoal.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"
#include "play/ZarnoPlayer.h"

namespace Fendrik {

using Zarno::Vec3;

void ZarnoPlayerFollow::OnStart() {
    stopcamera = false;
    if (auto* player = engine().FindFirst<ZarnoPlayer>()) PlayerTransform = player->object().handle();
    if (auto* goal = engine().FindFirst<ZarnoGoal>()) GoalTransform = goal->object().handle();
    // The scene's placement of camera and ball sets the offset, overwriting the field's value;
    // without a ball that value stays.
    if (Zarno::GameObject* ball = PlayerTransform.Get())
        _cameraOffset = object().position() - ball->position();
    // Must be read before FrameForScreen writes to the camera, or later blends would start from an
    // already blended angle.
    if (const auto* camera = object().GetComponent<Zarno::Camera>()) ownFieldOfView_ = camera->fieldOfView;
    FrameForScreen();
}

float ZarnoPlayerFollow::FieldOfViewFor(float aspect, float ownFieldOfView, float wideFieldOfView) {
    if (!(wideFieldOfView > 0.0f) || !(aspect > 1.0f)) return ownFieldOfView;
    // From 60 toward 64 degrees at aspect 1.5, t is 0.5 / 0.778 = 0.64, giving about 62.6; from
    // 16:9 up t stays 1.
    const float t = std::min((aspect - 1.0f) / (16.0f / 9.0f - 1.0f), 1.0f);
    return ownFieldOfView + (wideFieldOfView - ownFieldOfView) * t;
}

void ZarnoPlayerFollow::FrameForScreen() {
    auto* camera = object().GetComponent<Zarno::Camera>();
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    if (camera == nullptr || device == nullptr || ownFieldOfView_ <= 0.0f || device->Screen().Height() <= 0)
        return;
    const float aspect =
        static_cast<float>(device->Screen().Width()) / static_cast<float>(device->Screen().Height());
    camera->fieldOfView = FieldOfViewFor(aspect, ownFieldOfView_, wideFieldOfView);
}

Vec3 ZarnoPlayerFollow::Slerp(const Vec3& from, const Vec3& to, float t) {
    const float lenFrom = glm::length(from);
    const float lenTo = glm::length(to);
    const float length = lenFrom + (lenTo - lenFrom) * t;
    // A vector at the origin has no direction to turn, so this falls back to a straight line and
    // avoids dividing by zero.
    if (lenFrom < 1e-6f || lenTo < 1e-6f) return from + (to - from) * t;
    const Vec3 a = from / lenFrom;
    const Vec3 b = to / lenTo;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float cosAngle = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    if (angle < 1e-5f) return a * length;
    Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis perpendicular to them.
        axis = glm::cross(a, std::abs(a.y) < 0.9f ? Zarno::Axis::Up : Zarno::Axis::Right);
    }
    const Zarno::Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * a) * length;
}

void ZarnoPlayerFollow::OnLateFrame() {
    // The window can change shape at any time (full screen, a resize), also while the camera holds.
    FrameForScreen();
    if (stopcamera) return;
    Zarno::GameObject* ball = PlayerTransform.Get();
    Zarno::GameObject* goal = GoalTransform.Get();
    if (ball == nullptr || goal == nullptr) return;
    const Vec3 ballPos = ball->position();
    const Vec3 d = ballPos - goal->position();
    const float distance = glm::length(d);
    // Ball and goal in one place give no direction: hold still.
    if (distance < 1e-6f) return;
    const float L = glm::length(_cameraOffset);
    // The offset's whole length becomes the distance behind the ball, and its height is added as
    // it is. With offset (0, 3, -4), L is 5; a level goal 10 units ahead along +Z puts the target
    // at the ball plus (0, 3, -5).
    const Vec3 target = ballPos + Vec3(L * d.x / distance, _cameraOffset.y, L * d.z / distance);
    object().SetPosition(Slerp(object().position(), target, SmoothFactor));
    object().LookAt(ballPos);
}

void ZarnoPlayerFollow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoPlayerFollow>("ZarnoPlayerFollow")
        .Field("GoalTransform", &ZarnoPlayerFollow::GoalTransform)
        .Field("PlayerTransform", &ZarnoPlayerFollow::PlayerTransform)
        .Field("useLastUpdate", &ZarnoPlayerFollow::useLastUpdate)
        .Field("_cameraOffset", &ZarnoPlayerFollow::_cameraOffset)
        .Field("SmoothFactor", &ZarnoPlayerFollow::SmoothFactor)
        .Field("LookAtPlayer", &ZarnoPlayerFollow::LookAtPlayer)
        .Field("stopcamera", &ZarnoPlayerFollow::stopcamera)
        .Field("wideFieldOfView", &ZarnoPlayerFollow::wideFieldOfView);
}

}  // namespace Fendrik
