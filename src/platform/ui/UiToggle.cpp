/*
 * Shows one of two named descendants and hides the other, so that the picture follows one bool;
 * every change of state ends in Apply.
 */
#include "platform/ui/UiToggle.h"

#include <string_view>

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"

namespace Zarno {
namespace {

// A child's whole subtree is searched before its next sibling; root itself is not matched.
GameObject* FindNamed(GameObject& root, std::string_view name) {
    for (GameObject* child : root.children()) {
        if (child->name() == name) return child;
        if (GameObject* deeper = FindNamed(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void UiToggle::Toggle() {
    SetOn(!isOn);
}

void UiToggle::SetOn(bool on) {
    isOn = on;
    Apply();
}

void UiToggle::Apply() {
    // A missing descendant is skipped.
    if (GameObject* on = FindNamed(object(), "on")) on->SetActive(isOn);
    if (GameObject* off = FindNamed(object(), "off")) off->SetActive(!isOn);
}

void UiToggle::Register(ComponentFactory& factory) {
    factory.Register<UiToggle>("UiToggle")
        .Field("isOn", &UiToggle::isOn)
        .Handler("Toggle", &UiToggle::Toggle);
}

}  // namespace Zarno
