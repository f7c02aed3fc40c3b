#pragma once

#include <string>
#include <vector>

#include "platform/core/References.h"
#include "platform/ui/ClickBinding.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// Places a copy of a UI kit template in a scene: at creation the template is copied as the slot's only
// child, stretched over the slot's rectangle. The slot can change the copy the way scenes need:
// `text` replaces the text of the copy's first Text, `sprite` the picture of its first Image that has
// one, `onClick` is added to its Button's click list and `interactable` set on that Button; the copy's
// descendants at the paths in `hide` ("lit", "icon/badge") start hidden and those in `show` shown. A slot
// with no template, or a template that cannot be copied, is logged and stays empty.
class UiTemplateSlot : public UiBehaviour {
public:
    TemplateRef templateRef;
    std::string text;
    AssetRef sprite;
    std::vector<ClickBinding> onClick;
    bool interactable = true;
    bool stretch = true;
    std::vector<std::string> hide;
    std::vector<std::string> show;

    void OnCreate() override;
    GameObject* instance() const { return instance_.Get(); }

    static void Register(ComponentFactory& factory);

private:
    ObjectHandle instance_;
};

}  // namespace Zarno
