/*
 * Draws one theme card and decides what a tap on it does. OnCreate settles themeIndex and sets the
 * texts and icons once; OnClicked looks the theme up again through Theme and either refuses, calls
 * UnLock or opens the level list. The stars and the lock state come from the shared data manager,
 * so the card keeps only its index.
 */
#include "screens/ThemeItem.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/ZarnoDataManager.h"
#include "screens/LevelSelectScene.h"
#include "screens/Localized.h"
#include "screens/MessagePopupDialog.h"
#include "services/CloudStat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

void Show(const Zarno::ObjectHandle& object, bool shown) {
    if (Zarno::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Gives a pointer into the manager's theme list, or null without a manager or for an index outside
// the list. It is fetched anew for each use and not stored, since a change to the list could leave
// it dangling.
ThemeData* ThemeItem::Theme() const {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr || themeIndex < 0 || themeIndex >= static_cast<int>(data->themes.size()))
        return nullptr;
    return &data->themes[static_cast<std::size_t>(themeIndex)];
}

void ThemeItem::OnCreate() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr || data->themes.empty()) return;
    if (themeIndex < 0 || themeIndex >= static_cast<int>(data->themes.size())) {
        Zarno::Log::Warning("ThemeItem: ", object().Path(), ": theme ", themeIndex,
                            " is not in the catalogue; showing theme 0");
        // The corrected index is kept for later taps. The list is known not to be empty here, so
        // Theme() below cannot return null.
        themeIndex = 0;
    }
    const ThemeData& theme = *Theme();
    const std::string required = std::to_string(theme.requireStars);
    if (Zarno::Text* t = titleText.Get()) {
        t->SetText(Localized(engine(), kTitleKeyPrefix + theme.name, theme.displayName));
    }
    if (Zarno::Text* t = starsText.Get()) t->SetText(required);
    if (Zarno::Text* t = starsText2.Get()) t->SetText(required);
    Show(lockedIcon, theme.Locked());
    Show(comingSoon, theme.comming);
    // This depends on stars alone, not on the lock: with 30 required it shows at 29 stars and
    // hides at 30, even if the theme has not been unlocked yet.
    Show(lockedOff, data->LevelStars() < theme.requireStars);
    // Overrides the lock icon set above, so it has to come after that line.
    if (theme.comming) Show(lockedIcon, false);
}

void ThemeItem::OnClicked() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    const ThemeData* theme = Theme();
    if (data == nullptr || theme == nullptr) return;
    ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine());
    // Tested before the lock, so a tap on a coming-soon card cannot unlock it however many stars
    // the player has.
    if (theme->comming) {
        if (sound != nullptr) sound->PlayWarningSound();
        return;
    }
    if (theme->Locked()) {
        if (data->LevelStars() >= theme->requireStars) {
            UnLock();  // the level list opens on the next tap
            return;
        }
        if (sound != nullptr) sound->PlayWarningSound();
        MessagePopupDialog::Show(
            engine(), Localized(engine(), "noenoughstar", "No Enough Stars"),
            Localized(engine(), "noenoughstarcontent",
                      "You do not have enough stars to unlock this theme. Go to previous themes to collect "
                      "more stars."));
        return;
    }
    if (sound != nullptr) sound->PlayButtonSound();
    // Set before the call below, so the choice is already in place when the level list opens.
    data->SelectedTheme = themeIndex;
    if (LevelSelectScene* screen = LevelSelectScene::Instance(engine())) screen->OpenLevelList();
}

bool ThemeItem::UnLock() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    const ThemeData* theme = Theme();
    // The stars are checked again because UnLock is also registered as a handler and can be called
    // without OnClicked.
    if (data == nullptr || theme == nullptr || data->LevelStars() < theme->requireStars) return false;
    // The unlock is stored first; the sound, the animation and the event that follow are each
    // skipped if their object is absent.
    data->UnlockTheme(theme->name);
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayUnlockSound();
    if (Zarno::GameObject* fx = lockedOn.Get()) {
        if (auto* clips = fx->GetComponent<Zarno::ClipPlayer>();
            clips != nullptr && !clips->defaultClip.empty()) {
            clips->Play(clips->defaultClip);
        }
    }
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        // The event carries the name of this card's object, not theme->name, so renaming the
        // object changes what is reported.
        cloud->LogNormalEvent(CloudStat::EVENT_NS_GAME_UNLOCK_THEME, "theme", object().name());
    }
    return true;
}

void ThemeItem::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ThemeItem>("ThemeItem")
        .Field("icon", &ThemeItem::icon)
        .Field("titleText", &ThemeItem::titleText)
        .Field("starsText", &ThemeItem::starsText)
        .Field("starsText2", &ThemeItem::starsText2)
        .Field("lockedIcon", &ThemeItem::lockedIcon)
        .Field("lockedOn", &ThemeItem::lockedOn)
        .Field("lockedOff", &ThemeItem::lockedOff)
        .Field("comingSoon", &ThemeItem::comingSoon)
        .Field("themeIndex", &ThemeItem::themeIndex)
        .Handler("OnClicked", &ThemeItem::OnClicked)
        .Handler("UnLock", &ThemeItem::UnLock);
}

}  // namespace Fendrik
