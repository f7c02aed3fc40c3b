/*
 * Fills the slot once, at creation: copies the template under the slot's own object, switches the
 * copy on, then overwrites the parts the slot sets. An empty text or sprite leaves the template's
 * own in place.
 */
#include "platform/ui/UiTemplateSlot.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zarno {

void UiTemplateSlot::OnCreate() {
    if (templateRef.IsEmpty()) {
        Log::Warning("UiTemplateSlot ", object().Path(), ": no template");
        return;
    }
    GameObject* copy = engine().Instantiate(templateRef, &object());
    if (copy == nullptr) {
        Log::Warning("UiTemplateSlot ", object().Path(), ": template ", templateRef.path,
                     " cannot be copied");
        return;
    }
    instance_ = ObjectHandle(copy);
    copy->SetActive(true);
    if (stretch) {
        if (RectTransform* rt = copy->GetComponent<RectTransform>()) rt->Stretch();
    }
    if (!text.empty()) {
        if (Text* t = copy->GetComponentInChildren<Text>(true)) t->text = text;
    }
    if (!sprite.IsEmpty()) {
        // Images without a picture are passed over, so a plain background stays plain; only the
        // first that already has one is changed. Inactive children are searched too.
        for (Image* image : copy->GetComponentsInChildren<Image>(true)) {
            if (!image->sprite.IsEmpty()) {
                image->sprite = sprite;
                break;
            }
        }
    }
    const auto setActive = [&](const std::vector<std::string>& paths, bool active) {
        for (const std::string& path : paths) {
            if (GameObject* o = copy->FindChild(path)) {
                o->SetActive(active);
            } else {
                Log::Warning("UiTemplateSlot ", object().Path(), ": the copy has no \"", path, "\"");
            }
        }
    };
    // Hidden paths go first, so a path listed in both ends up shown.
    setActive(hide, false);
    setActive(show, true);
    if (Button* button = copy->GetComponentInChildren<Button>(true)) {
        // The template's own click bindings stay, ahead of the slot's. The interactable flag
        // replaces the template's value even when the slot leaves it at its default of true.
        button->onClick.insert(button->onClick.end(), onClick.begin(), onClick.end());
        button->interactable = interactable;
    }
}

void UiTemplateSlot::Register(ComponentFactory& factory) {
    // The field is called "template" in data, a name C++ reserves and a member cannot have.
    factory.Register<UiTemplateSlot>("UiTemplateSlot")
        .Field("template", &UiTemplateSlot::templateRef)
        .CopiedAtCreation()
        .Field("text", &UiTemplateSlot::text)
        .Field("sprite", &UiTemplateSlot::sprite)
        .Field("onClick", &UiTemplateSlot::onClick)
        .Field("interactable", &UiTemplateSlot::interactable)
        .Field("stretch", &UiTemplateSlot::stretch)
        .Field("hide", &UiTemplateSlot::hide)
        .Field("show", &UiTemplateSlot::show);
}

}  // namespace Zarno
