/*
 * Turns a paid reward into a stream of icons and a running count. Launch creates the icons, queues
 * them in flights_ and has StartTick open a count in ticks_; OnFrame then moves the icons and
 * calls Land when one arrives, which advances the count and starts a swell in bumps_. Arrivals are
 * handled before AnimateBumps and ShowTicks run, so a landing shows in the same frame. Objects are
 * kept as handles and looked up again each frame, because they may disappear in mid-flight.
 */
#include "screens/RewardFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {

namespace {
constexpr float kBumpSeconds = 0.18f;
constexpr float kBumpScale = 0.15f;
}  // namespace

int RewardFlight::IconsFor(int amount, int maxIcons) {
    // Three for any reward, one more for every further 25, up to maxIcons.
    if (amount <= 0) return 0;
    // An amount of 60 gives 3 + 2 = 5 icons. The inner max keeps the upper bound at 3 or more,
    // since std::clamp is undefined when its bounds cross.
    return std::clamp(3 + amount / 25, 3, std::max(3, maxIcons));
}

void RewardFlight::Launch(const Zarno::GameObject& from, CurrencyType currency, int amount) {
    const auto* layer = object().GetComponent<Zarno::RectTransform>();
    const auto* source = from.GetComponent<Zarno::RectTransform>();
    if (layer == nullptr || source == nullptr) return;
    // Subtracting the layer's lower-left corner gives a position inside the layer, which fits the
    // icons' anchors at (0, 0).
    const Zarno::Vec2 start = source->canvasRect().center() - layer->canvasRect().min;
    const bool gem = currency == CurrencyType::Gem;
    const int icons = IconsFor(amount, maxIcons);
    StartTick(currency, amount, icons);
    engine().BeginConstruction();
    for (int i = 0; i < icons; ++i) {
        Zarno::GameObject* icon = engine().CreateObject(gem ? "flyingGem" : "flyingCoin", &object());
        auto* rect = icon->AddComponent<Zarno::RectTransform>();
        rect->anchorMin = rect->anchorMax = Zarno::Vec2(0.0f);
        rect->sizeDelta = Zarno::Vec2(size);
        // A small fan around the start, so the stream reads as many pieces.
        const float angle = 2.39996f * static_cast<float>(i);
        const Zarno::Vec2 spread(std::cos(angle) * 40.0f, std::sin(angle) * 40.0f);
        rect->anchoredPosition = start + spread;
        auto* image = icon->AddComponent<Zarno::Image>();
        image->sprite = gem ? gemIcon : coinIcon;
        image->preserveAspect = true;
        image->raycastTarget = false;
        icon->SetLocalScale(Zarno::Vec3(0.0f, 0.0f, 1.0f));
        // A negative t is a wait in seconds: with a stagger of 0.07 the third icon starts at
        // -0.14, unseen at scale 0 until its turn.
        flights_.push_back({icon->handle(), gem ? gemTarget : coinTarget, start + spread, -stagger * i});
    }
    engine().EndConstruction();
}

void RewardFlight::StartTick(CurrencyType currency, int amount, int icons) {
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    const Zarno::ComponentRef<Zarno::Text>& label = currency == CurrencyType::Gem ? gemCounter : coinCounter;
    if (data == nullptr || label.Get() == nullptr || icons <= 0) return;
    // A count still running for that counter ends at its balance first.
    std::erase_if(ticks_, [&](const Tick& t) { return t.label.Get() == label.Get(); });
    const int balance = currency == CurrencyType::Gem ? data->gems : data->coins;
    // The balance already contains the reward, so 150 coins after a reward of 50 count from 100 to
    // 150.
    ticks_.push_back({label, balance - amount, balance, icons, 0});
}

void RewardFlight::ShowTicks() {
    for (const Tick& t : ticks_) {
        if (Zarno::Text* label = t.label.Get()) {
            // Multiplying before dividing keeps the steps even: from 100 to 150 with 2 of 5 icons
            // landed gives 100 + 50 * 2 / 5 = 120. StartTick refuses icons <= 0, so the divisor is
            // never zero.
            const long long shown = t.from + static_cast<long long>(t.to - t.from) * t.landed / t.icons;
            label->SetText(std::to_string(shown));
        }
    }
    std::erase_if(ticks_, [](const Tick& t) { return t.landed >= t.icons || t.label.Get() == nullptr; });
}

void RewardFlight::Land(const Zarno::ObjectHandle& target) {
    for (Tick& t : ticks_) {
        const Zarno::Text* label = t.label.Get();
        if (label != nullptr && target.Get() != nullptr && label->object().IsDescendantOf(*target.Get())) {
            ++t.landed;
            break;
        }
    }
    for (Bump& b : bumps_) {
        // A target that is still swelling restarts its entry; two entries would both write its
        // scale.
        if (b.target.Get() == target.Get()) {
            b.left = kBumpSeconds;
            return;
        }
    }
    bumps_.push_back({target, kBumpSeconds});
}

void RewardFlight::AnimateBumps(float dt) {
    for (Bump& b : bumps_) {
        b.left = std::max(0.0f, b.left - dt);
        Zarno::GameObject* target = b.target.Get();
        if (target == nullptr) continue;
        // Half a sine wave: the scale peaks at 1.15 with 0.09 s left and is exactly 1 at 0. It is
        // written before the entry is erased, so the target ends at normal size.
        const float k = 1.0f + kBumpScale * std::sin(3.14159265f * b.left / kBumpSeconds);
        target->SetLocalScale(Zarno::Vec3(k, k, 1.0f));
    }
    std::erase_if(bumps_, [](const Bump& b) { return b.left <= 0.0f || b.target.Get() == nullptr; });
}

void RewardFlight::OnFrame() {
    // Unscaled: rewards are paid on menu screens, whatever the game's time scale.
    const float dt = engine().time().UnscaledDeltaTime();
    const auto* layer = object().GetComponent<Zarno::RectTransform>();
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    for (Flight& f : flights_) {
        Zarno::GameObject* icon = f.icon.Get();
        const Zarno::GameObject* target = f.target.Get();
        const auto* targetRect = target != nullptr ? target->GetComponent<Zarno::RectTransform>() : nullptr;
        if (f.t < 0.0f) {
            // The wait stops at exactly 0; from the next frame on, t is the fraction of the flight
            // done.
            f.t = std::min(0.0f, f.t + dt);
            continue;
        }
        f.t = std::min(1.0f, f.t + step);
        if (icon == nullptr || layer == nullptr || targetRect == nullptr || f.t >= 1.0f) {
            if (icon != nullptr) engine().Destroy(icon);
            if (f.t >= 1.0f) Land(f.target);
            // The emptied handle marks the flight for the erase after the loop, as erasing here
            // would break the iteration.
            f.icon = {};
            continue;
        }
        // Pops up where it was collected, then speeds toward the counter.
        const Zarno::Vec2 to = targetRect->canvasRect().center() - layer->canvasRect().min;
        // Squaring makes the icon accelerate: at t = 0.5 it has covered a quarter of the way.
        const float e = f.t * f.t;
        auto* rect = icon->GetComponent<Zarno::RectTransform>();
        rect->anchoredPosition = f.from + (to - f.from) * e;
        // Full size is reached at t = 0.2; the factor below then shrinks the icon towards 0.65 at
        // the counter.
        const float grow = std::min(1.0f, f.t * 5.0f);
        const float scale = grow * (1.0f - 0.35f * e);
        icon->SetLocalScale(Zarno::Vec3(scale, scale, 1.0f));
    }
    std::erase_if(flights_, [](const Flight& f) { return f.icon.IsEmpty(); });
    AnimateBumps(dt);
    ShowTicks();
}

void RewardFlight::Register(Zarno::ComponentFactory& factory) {
    factory.Register<RewardFlight>("RewardFlight")
        .Field("coinIcon", &RewardFlight::coinIcon)
        .Field("gemIcon", &RewardFlight::gemIcon)
        .Field("coinTarget", &RewardFlight::coinTarget)
        .Field("gemTarget", &RewardFlight::gemTarget)
        .Field("coinCounter", &RewardFlight::coinCounter)
        .Field("gemCounter", &RewardFlight::gemCounter)
        .Field("duration", &RewardFlight::duration)
        .Field("stagger", &RewardFlight::stagger)
        .Field("size", &RewardFlight::size)
        .Field("maxIcons", &RewardFlight::maxIcons);
}

}  // namespace Fendrik
