// Layout and draw submission of a 200-object screen (150 of its objects draw: a face, an icon and a
// label per card), per frame, with no GPU: the work the UI does on the main thread every frame. The
// goal is 0.5 ms.
//   UiFrame_ours   layout of the whole canvas and the batched vertex list of every element
//   UiLayout_ours  the layout pass alone
//   UiQuads_bare   the same number of quads written straight into a draw list, the floor under _ours
// Compares (UiFrame_ours / UiQuads_bare): the whole frame's UI work against only writing its quads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace Zarno;

constexpr int kCards = 50;
constexpr int kObjectsPerCard = 4;  // container, face, icon, label

// A level-select-like screen: a grid of 50 cards, each a container holding a rounded button with an
// icon and a label: 200 objects, 150 drawn elements (the containers only lay out).
struct Screen {
    Engine engine;
    UiSystem* ui = nullptr;

    Screen() {
        RegisterUiComponents(engine.factory());
        engine.AddService(std::make_shared<AssetFiles>(std::filesystem::path(ZARNO_SOURCE_DIR) / "assets"));
        ui = engine.AddSystem(std::make_unique<UiSystem>(engine));
        ui->SetScreenSize(Vec2(1080, 2340));
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
        canvas->AddComponent<Canvas>();
        GameObject* grid = engine.CreateObject("grid", canvas);
        grid->AddComponent<RectTransform>()->Stretch(36);
        auto* layout = grid->AddComponent<GridLayout>();
        layout->cellSize = Vec2(190, 170);
        layout->spacing = Vec2(24, 24);
        layout->constraint = GridLayout::FixedColumnCount;
        layout->constraintCount = 5;
        for (int i = 0; i < kCards; ++i) {
            GameObject* card = engine.CreateObject("card", grid);
            card->AddComponent<RectTransform>();
            GameObject* face = engine.CreateObject("face", card);
            face->AddComponent<RectTransform>()->Stretch(6);
            auto* shape = face->AddComponent<Image>();
            shape->color = Color{1.0f, 0.62f, 0.11f, 1.0f};
            shape->cornerRadius = 24;
            shape->outlineWidth = 6;
            shape->gradient = 0.12f;
            shape->shadowColor = Color{0, 0, 0, 0.25f};
            face->AddComponent<Button>();
            GameObject* icon = engine.CreateObject("icon", face);
            auto* iconRect = icon->AddComponent<RectTransform>();
            iconRect->anchoredPosition = Vec2(0, 24);
            iconRect->sizeDelta = Vec2(72, 72);
            icon->AddComponent<Image>()->sprite = AssetRef{i % 2 ? "ui/icons/star.svg" : "ui/icons/lock.svg"};
            GameObject* label = engine.CreateObject("label", face);
            auto* labelRect = label->AddComponent<RectTransform>();
            labelRect->anchoredPosition = Vec2(0, -44);
            labelRect->sizeDelta = Vec2(170, 60);
            auto* text = label->AddComponent<Text>();
            text->text = "Level " + std::to_string(i + 1);
            text->fontSize = 36;
            text->bold = true;
        }
        ui->BuildDrawList();  // glyphs and pictures rasterised once, as after a screen's first frame
    }
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void UiFrame_ours(benchmark::State& state) {
    Screen& s = TheScreen();
    std::size_t quads = 0;
    for (auto _ : state) {
        const UiDrawList& list = s.ui->BuildDrawList();
        quads = list.quadCount();
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = double(quads);
    state.counters["batches"] = double(s.ui->drawList().batches().size());
    state.counters["elements"] = double(s.ui->tree().items().size());  // drawn: 150
    state.counters["objects"] = double(kCards * kObjectsPerCard);
}
BENCHMARK(UiFrame_ours)->Unit(benchmark::kMicrosecond);

void UiLayout_ours(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) {
        s.ui->RebuildLayout();
        benchmark::DoNotOptimize(s.ui->tree().items().data());
    }
}
BENCHMARK(UiLayout_ours)->Unit(benchmark::kMicrosecond);

void UiQuads_bare(benchmark::State& state) {
    Screen& s = TheScreen();
    const UiDrawList& reference = s.ui->BuildDrawList();
    const std::size_t n = reference.quadCount();
    UiDrawList list;
    UiQuad q;
    q.texture = reference.batches().empty() ? 0 : reference.batches()[0].texture;
    for (auto _ : state) {
        list.Clear();
        for (std::size_t i = 0; i < n; ++i) {
            q.rect = UiRect{Vec2(float(i % 40) * 20.0f, float(i / 40) * 20.0f),
                            Vec2(float(i % 40) * 20.0f + 18.0f, float(i / 40) * 20.0f + 18.0f)};
            list.Add(q);
        }
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = double(n);
}
BENCHMARK(UiQuads_bare)->Unit(benchmark::kMicrosecond);

}  // namespace
