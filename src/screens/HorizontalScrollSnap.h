#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/ui/DragListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Makes a horizontal scroll view snap so that one item of its grid-laid content sits in the middle of
// the view: after a drag the content eases to the item nearest the centre, the forward and backward
// buttons step one item at a time, and listeners hear which item is centred. It opens on the item of
// the last theme played.
//
// Scene contract: on the object of the ScrollView; the content is anchored and pivoted at the view's
// left edge, so that its anchored x is the "content x" below (0 puts its left edge on the view's),
// and carries a GridLayout with one row of items and no left padding. Each button has a child "off"
// that shows its disabled look.
class HorizontalScrollSnap : public Zarno::Component, public Zarno::DragListener {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    using OnCenterHandler = std::function<void(Zarno::GameObject& centerChild)>;

    Zarno::ObjectHandle backwardButton;
    Zarno::ObjectHandle forwardButton;
    bool buttonPressed = false;  // a button press is being debounced
    int currentShowing = 0;      // index of the centred item
    float centerSpeed = 9.0f;    // share of the remaining way covered per second while easing

    static constexpr float kDebounceSeconds = 0.4f;
    static constexpr float kArrivedWithin = 0.01f;  // canvas units

    // Listeners of the centred item: raised on every GotoPos and drag end, also when the item stays.
    int AddCenterListener(OnCenterHandler handler);
    void RemoveCenterListener(int id);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnBeginDrag(const Zarno::PointerEventData& e) override;
    void OnDrag(const Zarno::PointerEventData& e) override;
    void OnEndDrag(const Zarno::PointerEventData& e) override;

    void ForwardButtonPressed();
    void BackwardButtonPressed();
    // Eases to item `index`. An index outside the items (a stored theme the strip no longer has, say)
    // is clamped to the nearest item, with a warning.
    void GotoPos(int index);
    static void SetButtonActive(Zarno::GameObject* button);
    static void SetButtonInactive(Zarno::GameObject* button);

    // Content x that centres each item, by item index (canvas units); empty until set up.
    const std::vector<float>& childrenPositions() const { return _childrenPos; }
    float targetPosition() const { return _targetPos; }
    bool centering() const { return _centering; }

    // The centring positions of `count` items (at least one position) of width `cell` with `spacing`
    // between them in a view `viewWidth` wide.
    static std::vector<float> CenteringPositions(float viewWidth, float cell, float spacing, int count);
    // The index whose position is nearest to x; a tie goes to the lower index. -1 for no positions.
    static int ClosestIndex(const std::vector<float>& positions, float x);

private:
    float FindClosestPos(float x);
    float ContentX() const;
    Zarno::Routine Debounce();

    Zarno::ComponentRef<Zarno::ScrollView> _scrollView;
    Zarno::ComponentRef<Zarno::RectTransform> _container;
    std::vector<float> _childrenPos;
    float _targetPos = 0.0f;
    bool _centering = false;
    bool setUp_ = false;
    std::vector<std::pair<int, OnCenterHandler>> onCenter_;
    int nextListener_ = 1;
};

}  // namespace Fendrik
