#include "platform/ui/Canvas.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {

void Canvas::OnEnable() {
    if (UiSystem* ui = engine().GetSystem<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = engine().GetSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::Register(ComponentFactory& factory) {
    factory.Register<Canvas>("Canvas").Field("sortOrder", &Canvas::sortOrder);
}

}  // namespace Zarno
