/*
 * Adds a console command that clicks a button through the touch path instead of calling it
 * directly. The handler first checks the object and its button, then brings the layout up to date,
 * checks that the button's centre is on the screen and is what a press there would reach, and
 * finally sends a press and a release. Each failed check returns its own reason before any touch
 * is sent.
 */
#include "platform/ui/UiCommands.h"

#include "platform/automation/Console.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Zarno {

void RegisterUiCommands(Console& console, Engine& engine, UiSystem& ui, FingerTouch touch) {
    // The engine and the UI system are captured by reference, so they must outlive the registered
    // command; touch is copied.
    console.Register("click", [&engine, &ui, touch](const std::vector<std::string>& args) {
        if (args.size() != 1) return ConsoleReply::Fail("usage: click PATH");
        const std::string& path = args[0];
        GameObject* object = engine.FindPath(path);
        if (object == nullptr) return ConsoleReply::Fail("no object at \"" + path + "\"");
        Button* button = object->GetComponent<Button>();
        if (button == nullptr) return ConsoleReply::Fail("\"" + path + "\" has no Button");
        if (!object->activeInHierarchy()) return ConsoleReply::Fail("\"" + path + "\" is hidden");
        if (!button->enabled()) return ConsoleReply::Fail("the Button of \"" + path + "\" is disabled");
        if (!button->interactable) return ConsoleReply::Fail("\"" + path + "\" is not interactable");
        RectTransform* rect = object->GetComponent<RectTransform>();
        if (rect == nullptr) return ConsoleReply::Fail("\"" + path + "\" has no RectTransform");

        // Comes before laidOut and screenRect are read, so that changes made since the last layout
        // pass count.
        ui.RebuildLayout();
        if (!rect->laidOut()) return ConsoleReply::Fail("\"" + path + "\" is not on a canvas");
        const Vec2 centre = rect->screenRect().center();
        const Vec2 screen = ui.screenSize();
        // The far edges are excluded: on a screen 1080 wide, x = 1080 is already outside.
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= screen.x || centre.y >= screen.y) {
            return ConsoleReply::Fail("\"" + path + "\" is off the screen");
        }
        GameObject* target = ui.PressTargetAt(centre);
        // The press target decides; HitTest is asked only to name what is in the way.
        if (target != object) {
            GameObject* hit = ui.HitTest(centre);
            return ConsoleReply::Fail(
                "\"" + path + "\" is covered by " +
                (hit != nullptr ? "\"" + hit->Path() + "\"" : "nothing that can be touched"));
        }
        const int before = button->clickCount();
        // The press can destroy the button, so the raw pointer is read after the touches only if
        // this handle still resolves. A button that is gone counts as a successful click.
        const Handle<Component> watch = button->handle();
        touch(PointerPhase::Began, centre);
        touch(PointerPhase::Ended, centre);
        // The press may have changed the screen so that the release missed the button.
        if (watch.Get() != nullptr && button->clickCount() == before) {
            return ConsoleReply::Fail("\"" + path + "\" was pressed but the release did not click it");
        }
        return ConsoleReply::Ok();
    });
}

}  // namespace Zarno
