#pragma once

#include <vector>

#include "platform/core/References.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The level select screen ("LevelSelect"): the strip of theme cards with the player's total stars,
// and the level panel of one theme, a grid of level buttons of which the reached ones can be played.
class LevelSelectScene : public BaseScene {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Text> starsText;   // total stars on the theme strip
    Zarno::ComponentRef<Zarno::Text> starsText2;  // total stars on the level panel
    Zarno::ObjectHandle levelPanel;
    Zarno::ComponentRef<Zarno::Text> levelStarsText;  // "earned/maximum" of the open theme
    Zarno::TemplateRef levelTemplate;                 // one level button, with a LevelItem
    Zarno::ObjectHandle levelContainer;               // with the grid layout of the level buttons
    Zarno::ObjectHandle levelListView;                // the scroll view around the grid
    Zarno::ComponentRef<Zarno::RawImage> themeTitle;
    std::vector<Zarno::AssetRef> themeTitles;  // by theme Index
    // Optional: the open theme's name (the table's "theme_" + word, else its display name).
    Zarno::ComponentRef<Zarno::Text> themeNameText;

    // Set by a level's back button to open this theme's level panel at once; cleared by the main
    // menu's play button and by the next-level flow when it falls back here. Kept for the engine run.
    static void SetOpenLevel(Zarno::Engine& engine, bool open);
    static bool OpenLevel(Zarno::Engine& engine);

    static LevelSelectScene* Instance(Zarno::Engine& engine);

    // Columns of the level grid for a canvas W units wide, cells C wide and spacing S: 6 when
    // W > 6C + 5S, else 5 when W > 5C + 4S, else 4 (the tests are strict); R is what is left over
    // (negative when even 4 do not fit), split between the two side margins.
    struct GridColumns {
        int columns = 4;
        float remainder = 0.0f;
    };
    static GridColumns ColumnsFor(float width, float cell, float spacing);
    // The side margin of the grid: R truncated to an integer, then halved with integer division.
    static int SideMargin(float remainder) { return static_cast<int>(remainder) / 2; }
    static constexpr int kGridTop = 35;
    static constexpr int kGridBottom = 10;

    void OnCreate() override;
    void OnStart() override;
    void OnEscape() override;

    // Fills the level panel of the selected theme and shows it.
    void OpenLevelList();
    // Every level button's listener: stores the selection and opens the level's scene.
    void OnLevelPlay();
    // Back from the level panel to the theme strip.
    void OnBackClicked();
    void OnHomeButtonClicked();

private:
    // The canvas width in reference units, and the bottom band that lists keep clear of, from the
    // scene's screen helper (from the canvas and the device in a scene without one).
    float ScaledScreenWidth() const;
    float SafeAreaHeight() const;
    void LayOutGrid();
};

}  // namespace Fendrik
