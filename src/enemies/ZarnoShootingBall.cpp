#include "enemies/ZarnoShootingBall.h"

#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik {

using Zarno::Vec3;

void ZarnoShootingBall::OnFrame() {
    // In double: game time runs on for the whole session, a float sum would fire early after hours.
    const double due = static_cast<double>(lastShootTime) + static_cast<double>(shootInterval);
    if (engine().time().GameTime() > due) shoot();
}

void ZarnoShootingBall::shoot() {
    lastShootTime = static_cast<float>(engine().time().GameTime());
    shootAt(0.0f);
    shootAt(90.0f);
    shootAt(180.0f);
    shootAt(270.0f);
}

Zarno::GameObject* ZarnoShootingBall::shootAt(float angle) {
    if (shootObject.root.Get() == nullptr) {
        if (!missingTemplateLogged_) {
            Zarno::Log::Warning("ZarnoShootingBall on '", object().Path(), "': projectile template '",
                                shootObject.path, "' is not loaded; the turret fires nothing");
            missingTemplateLogged_ = true;
        }
        return nullptr;
    }
    Zarno::GameObject* shot = engine().Instantiate(shootObject);
    if (shot == nullptr) return nullptr;
    shot->SetPosition(object().position());
    shot->Rotate(Zarno::Axis::Right, upAngle, Zarno::Space::Self);
    shot->Rotate(Zarno::Axis::Up, angle, Zarno::Space::Self);

    // World forward turned by upAngle about the world right axis, then by angle about the world up axis
    // (left-handed: positive yaw turns forward towards right, positive pitch turns it down).
    const float up = glm::radians(upAngle);
    const float a = glm::radians(angle);
    const Vec3 d(std::cos(up) * std::sin(a), -std::sin(up), std::cos(up) * std::cos(a));
    if (auto* body = shot->GetComponent<Zarno::RigidBody>()) {
        body->AddForce(d * shootForce, Zarno::ForceMode::Force);
    } else if (!missingBodyLogged_) {
        Zarno::Log::Warning("ZarnoShootingBall on '", object().Path(), "': projectile template '",
                            shootObject.path, "' has no RigidBody; its shots are not pushed");
        missingBodyLogged_ = true;
    }
    return shot;
}

void ZarnoShootingBall::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoShootingBall>("ZarnoShootingBall")
        .Field("shootObject", &ZarnoShootingBall::shootObject)
        .Field("shootForce", &ZarnoShootingBall::shootForce)
        .Field("shootInterval", &ZarnoShootingBall::shootInterval)
        .Field("lastShootTime", &ZarnoShootingBall::lastShootTime)
        .RuntimeState()
        .Field("upAngle", &ZarnoShootingBall::upAngle)
        .Handler("shoot", &ZarnoShootingBall::shoot)
        .Handler("shootAt", &ZarnoShootingBall::shootAt);
}

}  // namespace Fendrik
