#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/References.h"
#include "platform/core/Routine.h"
#include "platform/ui/DragListener.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Turns the horizontal scroll view on its object into a pager of full-width pages, numbered from 1:
// every child of the content becomes a page the size of the viewport, laid side by side from the
// content's left edge (the content wants top-left anchors and pivot in the viewport); the content eases
// to the selected page; a drag past `limit` of a page width turns the page; forward and backward buttons
// step through the pages (their rules are written for three pages); indicator dots mark the page; the
// title shows the page's title from the language table ("pagetitle" + page index from 0); auto-play
// advances on a timer. Easing and auto-play run on the unscaled frame time; the buttons' debounce on
// game time.
class PageView : public Zarno::Component, public Zarno::DragListener {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene.
    bool _interactable = true;
    Zarno::ComponentRef<Zarno::Text> title;
    // Holds one indicator per page, in page order; the first child of each is its selected mark.
    Zarno::ObjectHandle indicator;
    // Each with a child "off" that shows the disabled look.
    Zarno::ObjectHandle backwardButton;
    Zarno::ObjectHandle forwardButton;
    bool buttonPressed = false;
    // The title of each page when the table has none, index page - 1.
    std::vector<std::string> titles;
    float smooting = 5.0f;  // per second
    float limit = 0.3f;     // of a page width
    bool autoPlay = false;
    float autoPlaySeconds = 5.0f;

    // Run-time state.
    Zarno::ComponentRef<Zarno::ScrollView> m_ScrollView;
    int totalPage = 0;
    int selectPage = 0;  // 1..totalPage; 0 only while there are no pages
    bool isDrag = false;
    float targetHorizontalPosition = 0.0f;  // the content's anchored x of the selected page
    Zarno::Vec2 rectSize{0.0f};             // viewport size, canvas units; zero until measured
    float count = 0.0f;                     // auto-play timer, seconds

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);

    void OnCreate() override;
    void OnFrame() override;
    // A debounce cut short by the pager's hiding must not leave its buttons dead when it shows again.
    void OnDisable() override { buttonPressed = false; }

    void OnBeginDrag(const Zarno::PointerEventData& e) override;
    void OnEndDrag(const Zarno::PointerEventData& e) override;

    void ForwardButtonPressed();
    void BackwardButtonPressed();
    // Next page (MoveLeft) or previous page (MoveRight), wrapping around when `loop` is set, else
    // stopping at the last or first page. No sound, no debounce.
    void MoveLeft(bool loop);
    void MoveRight(bool loop);
    // Measures the viewport, sizes and places every page, counts them and shows the selected one;
    // does nothing while the viewport has no size yet.
    void InitializationPage();
    static void SetButtonActive(Zarno::GameObject* button);
    static void SetButtonInactive(Zarno::GameObject* button);

private:
    void Compute();
    void OnShowPage();
    Zarno::RectTransform* Content() const;
    Zarno::Routine Debounce();
    bool Measured() const { return rectSize.x != 0.0f && rectSize.y != 0.0f; }
};

}  // namespace Fendrik
