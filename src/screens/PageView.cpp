/*
 * Keeps a row of pages, the selected page number and the scroll position in step. OnFrame lays the
 * pages out when the number of children changes, then eases the content towards the target
 * position unless a drag is in progress. Drags, buttons, auto-play and the Move methods all write
 * selectPage, sometimes one step out of range, and then call Compute, which brings it back into
 * range, derives the target and refreshes title, dots and buttons. Nothing moves to a page until
 * the viewport has been measured.
 */
#include "screens/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void PageView::SetInteractable(bool value) {
    // The value is kept even when no scroll view is attached yet; OnCreate applies it then.
    _interactable = value;
    if (Zarno::ScrollView* view = m_ScrollView.Get()) view->horizontal = value;
}

void PageView::OnCreate() {
    auto* view = object().GetComponent<Zarno::ScrollView>();
    // Without a usable scroll view m_ScrollView is not assigned, and the pager switches itself off
    // after the warning.
    if (view == nullptr || !view->enabled()) {
        Zarno::Log::Warning("PageView on ", object().name(), ": the pager needs an active scroll view");
        SetEnabled(false);
        return;
    }
    m_ScrollView = view;
    view->movementType = Zarno::ScrollView::Clamped;
    // Pages move sideways only, and dragging follows the interactable setting made so far.
    view->vertical = false;
    view->horizontal = _interactable;
}

Zarno::RectTransform* PageView::Content() const {
    const Zarno::ScrollView* view = m_ScrollView.Get();
    return view != nullptr ? view->content.Get() : nullptr;
}

void PageView::OnFrame() {
    Zarno::RectTransform* content = Content();
    if (content == nullptr) return;
    // totalPage is the count at the last successful layout, so adding or removing a child triggers
    // a new one. While the viewport has no size the count stays unchanged, and the layout is tried
    // again on the next frame.
    if (totalPage != static_cast<int>(content->object().children().size())) InitializationPage();
    const float dt = engine().time().UnscaledDeltaTime();
    if (!isDrag && totalPage > 0) {
        const float x = content->AnchoredPosition().x;
        // The share of the remaining distance covered in this frame. With smooting 5 and a frame
        // of 0.02 s it is 0.1, so a gap of 800 shrinks by 80; a frame longer than 0.2 s is capped
        // at 1 and lands on the target instead of overshooting it.
        const float t = std::clamp(dt * smooting, 0.0f, 1.0f);
        content->SetAnchoredPosition(Zarno::Vec2(x + (targetHorizontalPosition - x) * t, 0.0f));
    }
    if (!autoPlay || totalPage <= 0) return;
    // A drag restarts the wait, so the page doesn't turn by itself right after the player lets go.
    if (isDrag) {
        count = 0.0f;
        return;
    }
    count += dt;
    if (count >= autoPlaySeconds) {
        count = 0.0f;
        // Past the last page this gives 0, which Compute raises to 1, so auto-play starts over at
        // the first page.
        selectPage = selectPage + 1 > totalPage ? 0 : selectPage + 1;
        Compute();
    }
}

void PageView::InitializationPage() {
    Zarno::ScrollView* view = m_ScrollView.Get();
    Zarno::RectTransform* content = Content();
    if (view == nullptr || content == nullptr) return;
    Zarno::RectTransform* viewport = view->viewport.Get();
    // With no viewport set on the scroll view, the pager's own rectangle gives the page size.
    if (viewport == nullptr) viewport = object().GetComponent<Zarno::RectTransform>();
    rectSize = viewport != nullptr ? viewport->size() : Zarno::Vec2(0.0f);
    // Leaving before totalPage is updated is what makes OnFrame try again.
    if (!Measured()) return;
    const auto& pages = content->object().children();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Hidden children are shown as well, since each child counts as a page.
        pages[i]->SetActive(true);
        if (auto* page = pages[i]->GetComponent<Zarno::RectTransform>()) {
            page->anchorMin = page->anchorMax = Zarno::Vec2(0.0f, 1.0f);
            page->pivot = Zarno::Vec2(0.0f, 1.0f);
            page->sizeDelta = rectSize;
            // With top-left anchors and pivot, x is the page's left edge: for a width of 800 the
            // pages sit at 0, 800 and 1600, and the content below becomes 2400 wide.
            page->SetAnchoredPosition(Zarno::Vec2(rectSize.x * static_cast<float>(i), 0.0f));
        }
    }
    content->SetSize(Zarno::Vec2(rectSize.x * static_cast<float>(pages.size()), rectSize.y));
    totalPage = static_cast<int>(pages.size());
    Compute();
}

void PageView::Compute() {
    Zarno::Log::Info("Compute ", totalPage);
    if (!Measured()) return;
    // The one place that puts the page number back in range; callers rely on it after stepping
    // past either end.
    selectPage = totalPage <= 0 ? 0 : std::clamp(selectPage, 1, totalPage);
    // The content moves left to reveal later pages: at a width of 800, page 1 gives 0 and page 3
    // gives -1600.
    targetHorizontalPosition = rectSize.x * static_cast<float>(1 - selectPage);
    OnShowPage();
}

void PageView::OnShowPage() {
    if (totalPage <= 0) return;
    if (Zarno::Text* label = title.Get()) {
        // Can't wrap below zero: with at least one page, Compute has already made selectPage 1 or
        // more.
        const std::size_t index = static_cast<std::size_t>(selectPage - 1);
        const std::string fallback = index < titles.size() ? titles[index] : std::string();
        const ZarnoLocalizationManager* texts = ZarnoLocalizationManager::Instance(engine());
        const std::string key = "pagetitle" + std::to_string(selectPage - 1);
        label->SetText(texts != nullptr ? texts->GetValue(key, fallback) : fallback);
    }
    if (Zarno::GameObject* dots = indicator.Get()) {
        const auto& marks = dots->children();
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i]->children().empty()) continue;
            // Dots count from 0 and pages from 1, so page 2 lights the mark of the second dot.
            marks[i]->children().front()->SetActive(selectPage == static_cast<int>(i) + 1);
        }
    }
    if (selectPage == 3) SetButtonInactive(forwardButton.Get());
    if (selectPage == 1) SetButtonInactive(backwardButton.Get());
    if (selectPage != 1 && selectPage != 3) {
        SetButtonActive(forwardButton.Get());
        SetButtonActive(backwardButton.Get());
    }
}

void PageView::OnBeginDrag(const Zarno::PointerEventData&) {
    isDrag = true;
}

void PageView::OnEndDrag(const Zarno::PointerEventData&) {
    isDrag = false;
    // The pager places the page from here on; the scroll view's glide would fight it.
    if (Zarno::ScrollView* view = m_ScrollView.Get()) view->StopMovement();
    Zarno::RectTransform* content = Content();
    if (!Measured() || content == nullptr) return;
    // The distance from where the drag left the content to where the selected page belongs. On
    // page 2 at a width of 800 the target is -800; content left at -1100 gives 300, above the
    // limit of 240 (0.3 of the width), so page 3 is chosen. A shorter drag changes nothing, and
    // OnFrame eases the page back.
    const float offset = rectSize.x * static_cast<float>(1 - selectPage) - content->AnchoredPosition().x;
    if (std::fabs(offset) > rectSize.x * limit) {
        selectPage += offset < 0.0f ? -1 : 1;
        Compute();
    }
}

void PageView::ForwardButtonPressed() {
    if (selectPage > 2 || buttonPressed) return;
    // Blocks both buttons until Debounce clears it 0.4 seconds later; presses in between return
    // early, without a sound.
    buttonPressed = true;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    StartRoutine(Debounce());
    selectPage = selectPage + 1 > totalPage ? 0 : selectPage + 1;
    Compute();
}

void PageView::BackwardButtonPressed() {
    if (selectPage <= 0 || buttonPressed) return;
    buttonPressed = true;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    StartRoutine(Debounce());
    // From page 1 this gives 0, which Compute turns back into 1.
    selectPage -= 1;
    Compute();
}

Zarno::Routine PageView::Debounce() {
    co_await Zarno::WaitSeconds(0.4f);
    buttonPressed = false;
}

void PageView::MoveLeft(bool loop) {
    // On page 3 of 3 this goes to page 1 with loop and stays on 3 without it.
    if (selectPage + 1 > totalPage) {
        selectPage = loop ? 1 : totalPage;
    } else {
        ++selectPage;
    }
    Compute();
}

void PageView::MoveRight(bool loop) {
    // The mirror of MoveLeft: from page 1 it goes to the last page with loop, else stays.
    if (selectPage - 1 < 1) {
        selectPage = loop ? totalPage : 1;
    } else {
        --selectPage;
    }
    Compute();
}

void PageView::SetButtonActive(Zarno::GameObject* button) {
    if (button == nullptr) return;
    if (Zarno::GameObject* off = button->FindChild("off")) off->SetActive(false);
    if (auto* b = button->GetComponent<Zarno::Button>()) b->SetInteractable(true);
}

void PageView::SetButtonInactive(Zarno::GameObject* button) {
    if (button == nullptr) return;
    if (Zarno::GameObject* off = button->FindChild("off")) off->SetActive(true);
    if (auto* b = button->GetComponent<Zarno::Button>()) b->SetInteractable(false);
}

void PageView::Register(Zarno::ComponentFactory& factory) {
    // Each RuntimeState call follows the field it applies to, so keep the pairs together when
    // adding or moving fields.
    factory.Register<PageView>("PageView")
        .Field("_interactable", &PageView::_interactable)
        .Field("title", &PageView::title)
        .Field("indicator", &PageView::indicator)
        .Field("backwardButton", &PageView::backwardButton)
        .Field("forwardButton", &PageView::forwardButton)
        .Field("buttonPressed", &PageView::buttonPressed)
        .RuntimeState()
        .Field("titles", &PageView::titles)
        .Field("smooting", &PageView::smooting)
        .Field("limit", &PageView::limit)
        .Field("autoPlay", &PageView::autoPlay)
        .Field("autoPlaySeconds", &PageView::autoPlaySeconds)
        .Field("m_ScrollView", &PageView::m_ScrollView)
        .RuntimeState()
        .Field("totalPage", &PageView::totalPage)
        .RuntimeState()
        .Field("selectPage", &PageView::selectPage)
        .RuntimeState()
        .Field("isDrag", &PageView::isDrag)
        .RuntimeState()
        .Field("targetHorizontalPosition", &PageView::targetHorizontalPosition)
        .RuntimeState()
        .Field("rectSize", &PageView::rectSize)
        .RuntimeState()
        .Field("count", &PageView::count)
        .RuntimeState()
        .Handler("ForwardButtonPressed", &PageView::ForwardButtonPressed)
        .Handler("BackwardButtonPressed", &PageView::BackwardButtonPressed)
        .Handler("InitializationPage", &PageView::InitializationPage);
}

}  // namespace Fendrik
