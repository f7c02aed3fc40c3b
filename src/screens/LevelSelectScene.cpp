/*
 * Runs the level select screen, which switches between a theme strip and a panel of level buttons.
 * OnCreate hides the panel; OpenLevelList fills it from the progress manager's current theme,
 * either at start when the stored request asks for it or later as a handler. A tapped LevelItem
 * stores its index and calls back into OnLevelPlay, which turns the theme and that index into a
 * scene name. Sizes come from the ScreenHelper, or from the canvas and the device when the scene
 * has none.
 */
#include "screens/LevelSelectScene.h"

#include <string>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progress/ZarnoDataManager.h"
#include "screens/LevelItem.h"
#include "screens/LevelSelectRequest.h"
#include "screens/Localized.h"
#include "screens/ThemeItem.h"
#include "services/ScreenHelper.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void LevelSelectScene::SetOpenLevel(Zarno::Engine& engine, bool open) {
    LevelSelectRequest::SetOpenLevel(engine, open);
}

bool LevelSelectScene::OpenLevel(Zarno::Engine& engine) {
    return LevelSelectRequest::OpenLevel(engine);
}

LevelSelectScene* LevelSelectScene::Instance(Zarno::Engine& engine) {
    return engine.FindCached<LevelSelectScene>();
}

// With cells of 100 and spacing of 10, six columns take 650, five take 540 and four take 430. A
// width of 700 gives 6 columns with 50 left over, so margins of 25. A width of exactly 650 fails
// the strict test and gives 5 columns with 110 left over. A width of 400 gives 4 columns with -30,
// so margins of -15.
LevelSelectScene::GridColumns LevelSelectScene::ColumnsFor(float width, float cell, float spacing) {
    if (width > 6.0f * cell + 5.0f * spacing) return {6, width - 6.0f * cell - 5.0f * spacing};
    if (width > 5.0f * cell + 4.0f * spacing) return {5, width - 5.0f * cell - 4.0f * spacing};
    return {4, width - 4.0f * cell - 3.0f * spacing};
}

void LevelSelectScene::OnCreate() {
    // Hidden here, ahead of OnStart, which may show the panel again through OpenLevelList.
    HideObject(levelPanel.Get());
}

void LevelSelectScene::OnStart() {
    BaseScene::OnStart();
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    const std::string stars = std::to_string(data != nullptr ? data->LevelStars() : 0);
    if (Zarno::Text* t = starsText.Get()) t->SetText(stars);
    if (Zarno::Text* t = starsText2.Get()) t->SetText(stars);
    if (OpenLevel(engine())) OpenLevelList();
    Zarno::GameObject* view = levelListView.Get();
    if (auto* rect = view != nullptr ? view->GetComponent<Zarno::RectTransform>() : nullptr) {
        // The list's lower edge moves up by the height of the band, which keeps the list clear of
        // the bottom of the screen.
        rect->SetOffsetMin(Zarno::Vec2(0.0f, SafeAreaHeight()));
    }
}

void LevelSelectScene::OnEscape() {
    Zarno::GameObject* panel = levelPanel.Get();
    // Escape goes back one step at a time: an open panel closes to the theme strip, and only from
    // the strip does it lead home.
    if (panel != nullptr && panel->activeSelf()) {
        OnBackClicked();
    } else {
        OnHomeButtonClicked();
    }
}

float LevelSelectScene::ScaledScreenWidth() const {
    if (const ScreenHelper* helper = ScreenHelper::Instance(engine())) return helper->GetScaleWidth();
    // A scene without a screen helper: the canvas the grid is laid out in.
    const auto* ui = engine().GetSystem<Zarno::UiSystem>();
    Zarno::GameObject* container = levelContainer.Get();
    const auto* rect = container != nullptr ? container->GetComponent<Zarno::RectTransform>() : nullptr;
    if (ui == nullptr || rect == nullptr) return 0.0f;
    // Dividing screen pixels by the canvas scale gives canvas units: 1080 pixels at a scale of 1.5
    // are 720 units. A scale of 0 or less is not divided by.
    const float scale = ui->CanvasScaleOf(*rect);
    return scale > 0.0f ? ui->screenSize().x / scale : ui->screenSize().x;
}

float LevelSelectScene::SafeAreaHeight() const {
    if (const ScreenHelper* helper = ScreenHelper::Instance(engine())) return helper->GetSafeAreaHeight();
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    const int inset = device != nullptr ? device->Screen().SafeAreaBottom() : 0;
    // An inset above 10 gets 10 more and any other becomes a flat 10, so 34 gives 44 while 10 and
    // 0 both give 10.
    return inset > 10 ? static_cast<float>(inset + 10) : 10.0f;
}

void LevelSelectScene::OpenLevelList() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    ThemeData* theme = data != nullptr ? data->CurrentTheme() : nullptr;
    Zarno::GameObject* container = levelContainer.Get();
    // A missing progress manager arrives here as a null theme. Returning at this point leaves the
    // panel as it was, with its earlier buttons untouched.
    if (theme == nullptr || container == nullptr) {
        Zarno::Log::Error("LevelSelectScene: ", theme == nullptr ? "no theme to show" : "no levelContainer");
        return;
    }
    // 1. The theme's title picture.
    if (Zarno::RawImage* title = themeTitle.Get()) {
        // The pictures are assigned separately from the catalogue, so the theme's Index is checked
        // against their number; out of range, the title keeps the texture it has.
        if (theme->Index >= 0 && theme->Index < static_cast<int>(themeTitles.size())) {
            title->texture = themeTitles[static_cast<std::size_t>(theme->Index)];
        } else {
            Zarno::Log::Warning("LevelSelectScene: no title picture for theme ", theme->Index, " (",
                                themeTitles.size(), " given)");
        }
    }
    if (Zarno::Text* name = themeNameText.Get()) {
        name->SetText(Localized(engine(), ThemeItem::kTitleKeyPrefix + theme->name, theme->displayName));
    }
    // 2. Buttons of an earlier opening go at the end of the frame (the grid skips them meanwhile).
    for (Zarno::GameObject* old : container->children()) engine().Destroy(old);
    // 3. One button per level.
    Zarno::ComponentRef<LevelSelectScene> self(this);
    // The listener holds a reference that is looked up at each tap instead of a raw this, so a tap
    // that comes after the screen is gone does nothing.
    auto play = [self] {
        if (LevelSelectScene* screen = self.Get()) screen->OnLevelPlay();
    };
    int stars = 0;
    const auto& levels = theme->LevelDatas;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Zarno::GameObject* button = engine().Instantiate(levelTemplate, container);
        auto* item = button != nullptr ? button->GetComponent<LevelItem>() : nullptr;
        // The same template serves every level, so one without a LevelItem ends the whole filling:
        // the star total, the layout and the showing of the panel are skipped.
        if (item == nullptr) {
            Zarno::Log::Error("LevelSelectScene: the level template '", levelTemplate.path,
                              "' gives no LevelItem");
            if (button != nullptr) engine().Destroy(button);
            return;
        }
        // Named by the level's number, so that each button can be found by it.
        button->SetName("level" + std::to_string(i + 1));
        item->Setup(*levels[i]);
        // The first level can always be played, each later one once the level before it is passed:
        // with levels 1 and 2 passed, buttons 1 to 3 are playable. LevelItem::OnStart reads this
        // to show the frame.
        item->CanPlay = i == 0 || levels[i - 1]->status == LevelStatus::Passed;
        item->OnLevelPlayListener = play;
        button->SetLocalScale(Zarno::Vec3(1.0f));
        stars += levels[i]->eatStars;
    }
    // 4.
    if (Zarno::Text* t = levelStarsText.Get()) {
        // Three stars per level make the maximum, so 37 stars in a theme of 20 levels read
        // "37/60".
        t->SetText(std::to_string(stars) + "/" + std::to_string(static_cast<int>(levels.size()) * 3));
    }
    // 5.
    LayOutGrid();
    // 6.
    if (Zarno::GameObject* panel = levelPanel.Get()) panel->SetActive(true);
}

// Runs as part of each OpenLevelList, so the columns follow the screen width at the moment the
// panel opens.
void LevelSelectScene::LayOutGrid() {
    Zarno::GameObject* container = levelContainer.Get();
    auto* grid = container != nullptr ? container->GetComponent<Zarno::GridLayout>() : nullptr;
    if (grid == nullptr) return;
    const GridColumns shape = ColumnsFor(ScaledScreenWidth(), grid->cellSize.x, grid->spacing.x);
    const int margin = SideMargin(shape.remainder);
    grid->padding.left = margin;
    grid->padding.right = margin;
    grid->padding.top = kGridTop;
    grid->padding.bottom = kGridBottom;
    // The margins leave room for exactly this many cells; the count is fixed too, so that rounding of
    // the margins can never add or drop a column.
    grid->constraint = Zarno::GridLayout::FixedColumnCount;
    grid->constraintCount = shape.columns;
}

void LevelSelectScene::OnLevelPlay() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    ThemeData* theme = data != nullptr ? data->CurrentTheme() : nullptr;
    if (theme == nullptr) return;
    // Comes after the tapped LevelItem has stored SelectedLevel and before the scene is asked for,
    // the same order that LevelLaunch::Start keeps.
    data->InitPlayLevel();
    LoadScene(LevelData::SceneName(theme->name, data->SelectedLevel));
}

void LevelSelectScene::OnBackClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    // The buttons stay under the hidden panel until the next OpenLevelList replaces them.
    HideObject(levelPanel.Get());
}

void LevelSelectScene::OnHomeButtonClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    LoadScene(kHomeScene);
}

void LevelSelectScene::Register(Zarno::ComponentFactory& factory) {
    factory.Register<LevelSelectScene, BaseScene>("LevelSelectScene")
        .Field("starsText", &LevelSelectScene::starsText)
        .Field("starsText2", &LevelSelectScene::starsText2)
        .Field("levelPanel", &LevelSelectScene::levelPanel)
        .Field("levelStarsText", &LevelSelectScene::levelStarsText)
        .Field("levelTemplate", &LevelSelectScene::levelTemplate)
        .Field("levelContainer", &LevelSelectScene::levelContainer)
        .Field("levelListView", &LevelSelectScene::levelListView)
        .Field("themeTitle", &LevelSelectScene::themeTitle)
        .Field("themeTitles", &LevelSelectScene::themeTitles)
        .Field("themeNameText", &LevelSelectScene::themeNameText)
        .Handler("OpenLevelList", &LevelSelectScene::OpenLevelList)
        .Handler("OnLevelPlay", &LevelSelectScene::OnLevelPlay)
        .Handler("OnBackClicked", &LevelSelectScene::OnBackClicked)
        .Handler("OnHomeButtonClicked", &LevelSelectScene::OnHomeButtonClicked);
}

}  // namespace Fendrik
