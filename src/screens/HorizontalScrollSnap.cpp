/*
 * Makes a scroll view come to rest with one item in the middle. OnCreate works out one content x
 * per item, and everything else depends on that table and on setUp_, which stays false if the
 * scroll view or grid is missing. Buttons, GotoPos and the end of a drag all go through
 * FindClosestPos, which tells the listeners, records the shown item and returns the target x.
 * OnFrame then eases the content towards it, until it is close enough or a drag takes over.
 */
#include "screens/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "progress/ZarnoDataManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

// The content moves left by one cell and gap per item. A view of 1000, cells of 400 and a spacing
// of 50 give 300, -150 and -600 for three items. Even a count of 0 yields one position, so the
// table is never empty after set-up.
std::vector<float> HorizontalScrollSnap::CenteringPositions(float viewWidth, float cell, float spacing,
                                                            int count) {
    std::vector<float> positions{viewWidth / 2.0f - cell / 2.0f};
    for (int i = 1; i < count; ++i) positions.push_back(positions.back() - (cell + spacing));
    return positions;
}

// With positions 300, -150 and -600, x = 60 is 240 from the first and 210 from the second, so it
// gives 1; x = 75 is 225 from both and gives 0. An empty table gives -1.
int HorizontalScrollSnap::ClosestIndex(const std::vector<float>& positions, float x) {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        const float distance = std::fabs(positions[i] - x);
        // Strictly nearer only: on a tie the lower index, met first, stays.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int HorizontalScrollSnap::AddCenterListener(OnCenterHandler handler) {
    // Stored under the same number that is returned next, which RemoveCenterListener needs to find
    // it again.
    onCenter_.emplace_back(nextListener_, std::move(handler));
    return nextListener_++;
}

void HorizontalScrollSnap::RemoveCenterListener(int id) {
    // An id that is not in the list removes nothing.
    std::erase_if(onCenter_, [id](const auto& entry) { return entry.first == id; });
}

void HorizontalScrollSnap::OnCreate() {
    auto* scroll = object().GetComponent<Zarno::ScrollView>();
    if (scroll == nullptr) {
        Zarno::Log::Error("HorizontalScrollSnap: ", object().Path(),
                          ": there is no scroll view on the object");
        return;
    }
    Zarno::RectTransform* content = scroll->content.Get();
    auto* grid = content != nullptr ? content->object().GetComponent<Zarno::GridLayout>() : nullptr;
    if (grid == nullptr) {
        Zarno::Log::Error("HorizontalScrollSnap: ", object().Path(),
                          ": the scroll view's content has no grid layout");
        return;
    }
    _scrollView = scroll;
    _container = content;
    // Centring the first or last item leaves empty space beside it, so the view must not hold the
    // content to its edges.
    scroll->movementType = Zarno::ScrollView::Unrestricted;
    auto* own = object().GetComponent<Zarno::RectTransform>();
    // The scene may just have been built: lay it out so that the view's width is known.
    if (own != nullptr && !own->laidOut()) own->ForceRebuildLayout();
    const float width = own != nullptr ? own->size().x : 0.0f;
    // Counted once, here: items added later get no position of their own until this runs again.
    _childrenPos = CenteringPositions(width, grid->cellSize.x, grid->spacing.x,
                                      static_cast<int>(content->object().children().size()));
    // Set last, so the methods that check it never work with a half-filled table.
    setUp_ = true;
}

void HorizontalScrollSnap::OnStart() {
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // Opens on the theme selected last, or on the first item without progress data.
    GotoPos(data != nullptr ? data->LastSelectTheme() : 0);
}

void HorizontalScrollSnap::GotoPos(int index) {
    if (!setUp_) return;
    const int last = static_cast<int>(_childrenPos.size()) - 1;
    if (index < 0 || index > last) {
        const int clamped = std::clamp(index, 0, last);
        Zarno::Log::Warning("HorizontalScrollSnap: ", object().Path(), ": item ", index, " is outside the ",
                            last + 1, " items; showing item ", clamped);
        index = clamped;
    }
    _centering = true;
    // An item's own position is its closest one, so a jump takes the same path as a drag's end.
    // Listeners are told now, as the move begins, not on arrival.
    _targetPos = FindClosestPos(_childrenPos[static_cast<std::size_t>(index)]);
}

float HorizontalScrollSnap::FindClosestPos(float x) {
    const int closest = ClosestIndex(_childrenPos, x);
    Zarno::RectTransform* content = _container.Get();
    // The table may have more entries than the content has children, as with an empty list; then
    // no listener is called.
    if (content != nullptr && closest < static_cast<int>(content->object().children().size())) {
        Zarno::GameObject* child = content->object().children()[static_cast<std::size_t>(closest)];
        // A listener may add or remove listeners: call a copy.
        const auto listeners = onCenter_;
        for (const auto& entry : listeners) entry.second(*child);
    }
    // Written after the listeners have run, so a listener that reads currentShowing still sees the
    // previous item.
    currentShowing = closest;
    const int last = static_cast<int>(_childrenPos.size()) - 1;
    if (closest == 0) {
        SetButtonInactive(backwardButton.Get());
    } else if (closest == last) {
        SetButtonInactive(forwardButton.Get());
    } else {
        SetButtonActive(backwardButton.Get());
        SetButtonActive(forwardButton.Get());
    }
    return _childrenPos[static_cast<std::size_t>(closest)];
}

float HorizontalScrollSnap::ContentX() const {
    Zarno::RectTransform* content = _container.Get();
    return content != nullptr ? content->AnchoredPosition().x : 0.0f;
}

void HorizontalScrollSnap::OnFrame() {
    Zarno::RectTransform* content = _container.Get();
    if (!_centering || content == nullptr) return;
    const Zarno::Vec2 at = content->AnchoredPosition();
    // The share of the remaining way covered in this frame. With centerSpeed 10 and a frame of
    // 0.02 s it is 0.2: from 0 towards -450 the content goes to -90, then -162. The upper limit of
    // 1 keeps a long frame from overshooting.
    const float t = std::clamp(centerSpeed * engine().time().DeltaTime(), 0.0f, 1.0f);
    const float x = at.x + (_targetPos - at.x) * t;
    content->SetAnchoredPosition(Zarno::Vec2(x, at.y));
    // Close enough ends the easing where it is: the content is never snapped onto the target.
    if (std::fabs(x - _targetPos) < kArrivedWithin) _centering = false;
}

void HorizontalScrollSnap::OnBeginDrag(const Zarno::PointerEventData&) {
    _centering = false;
}

void HorizontalScrollSnap::OnDrag(const Zarno::PointerEventData&) {
    // Cleared on every drag event as well, because a button or GotoPos may have started the easing
    // while the finger was down.
    _centering = false;
}

void HorizontalScrollSnap::OnEndDrag(const Zarno::PointerEventData&) {
    if (!setUp_) return;
    // The easing takes over from the finger: a glide of the scroll view's own would fight it.
    if (Zarno::ScrollView* scroll = _scrollView.Get()) scroll->StopMovement();
    _centering = true;
    // Measured where the content was let go, so a short drag returns to the same item and a longer
    // one moves on to whichever is nearest.
    _targetPos = FindClosestPos(ContentX());
}

void HorizontalScrollSnap::ForwardButtonPressed() {
    const int last = static_cast<int>(_childrenPos.size()) - 1;
    // At the last item nothing happens, not even the sound, and GotoPos is never asked for an
    // index past the end.
    if (!setUp_ || currentShowing >= last || buttonPressed) return;
    // One flag serves both buttons, so a forward press also holds back the backward button until
    // Debounce clears it.
    buttonPressed = true;
    GotoPos(currentShowing + 1);
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    StartRoutine(Debounce());
}

void HorizontalScrollSnap::BackwardButtonPressed() {
    if (!setUp_ || currentShowing <= 0 || buttonPressed) return;
    buttonPressed = true;
    GotoPos(currentShowing - 1);
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    StartRoutine(Debounce());
}

// Runs on its own clock, independent of the easing: the buttons may respond again before the
// content has arrived.
Zarno::Routine HorizontalScrollSnap::Debounce() {
    co_await Zarno::WaitSeconds(kDebounceSeconds);
    buttonPressed = false;
}

// The child named "off" is the button's inactive look; it is optional, and the button is made
// interactable without it too.
void HorizontalScrollSnap::SetButtonActive(Zarno::GameObject* button) {
    if (button == nullptr) return;
    if (Zarno::GameObject* off = button->FindChild("off")) off->SetActive(false);
    if (auto* b = button->GetComponent<Zarno::Button>()) b->SetInteractable(true);
}

void HorizontalScrollSnap::SetButtonInactive(Zarno::GameObject* button) {
    if (button == nullptr) return;
    if (Zarno::GameObject* off = button->FindChild("off")) off->SetActive(true);
    if (auto* b = button->GetComponent<Zarno::Button>()) b->SetInteractable(false);
}

void HorizontalScrollSnap::Register(Zarno::ComponentFactory& factory) {
    factory.Register<HorizontalScrollSnap>("HorizontalScrollSnap")
        .Field("backwardButton", &HorizontalScrollSnap::backwardButton)
        .Field("forwardButton", &HorizontalScrollSnap::forwardButton)
        .Field("centerSpeed", &HorizontalScrollSnap::centerSpeed)
        .Field("buttonPressed", &HorizontalScrollSnap::buttonPressed)
        .RuntimeState()
        .Field("currentShowing", &HorizontalScrollSnap::currentShowing)
        .RuntimeState()
        .Handler("ForwardButtonPressed", &HorizontalScrollSnap::ForwardButtonPressed)
        .Handler("BackwardButtonPressed", &HorizontalScrollSnap::BackwardButtonPressed)
        .Handler("GotoPos", &HorizontalScrollSnap::GotoPos);
}

}  // namespace Fendrik
