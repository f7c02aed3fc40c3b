// Rendering costs: building one frame's draw list for a 300-object level on the CPU (no GPU needed);
// the whole submission of that level's frames (draw list and every GL call, with the draw calls the GL
// layer really received counted) in a real window; and whole frames per second in a real 540 x 960
// window. The windowed ones need an X display; under Xvfb that is Mesa's software renderer.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WindowedPlatform.h"

namespace Zarno {
namespace {

// A level-sized scene: 300 objects over 8 meshes, lit and unlit, a few transparent, nested two deep.
void BuildLevel(Engine& engine) {
    GameObject* camera = engine.CreateObject("Camera");
    camera->SetPosition(Vec3(0, 9, -17));
    camera->SetEulerAngles(Vec3(24, 0, 0));
    camera->AddComponent<Camera>()->main = true;
    engine.CreateObject("Sun")->AddComponent<Light>()->object().SetEulerAngles(Vec3(50, 35, 0));
    engine.CreateObject("Sky")->AddComponent<RenderSettings>();
    const char* meshes[] = {"box", "sphere", "cylinder", "cone", "capsule", "ball", "plane", "icosahedron"};
    GameObject* group = nullptr;
    for (int i = 0; i < 300; ++i) {
        if (i % 10 == 0) group = engine.CreateObject("Group");
        GameObject* o = engine.CreateObject("Prop", group);
        o->SetLocalPosition(
            Vec3(static_cast<float>(i % 15) - 7.0f, 0.5f, static_cast<float>(i / 15) * 1.5f - 10.0f));
        o->SetLocalScale(Vec3(0.6f));
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = meshes[i % 8];
        r->color = Color{static_cast<float>(i % 7) / 7.0f, 0.6f, 0.4f, i % 25 == 0 ? 0.5f : 1.0f};
        r->lit = i % 9 != 0;
        r->transparent = i % 25 == 0;
    }
}

void BM_DrawListBuild300(benchmark::State& state) {
    Engine engine;
    RegisterRenderComponents(engine.factory());
    auto* render = engine.AddSystem(std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(".")));
    BuildLevel(engine);
    DrawList list;
    render->BuildDrawList(engine, 540, 960, list);  // resolves meshes once
    for (auto _ : state) {
        render->BuildDrawList(engine, 540, 960, list);
        benchmark::DoNotOptimize(list.instances.data());
    }
    // Each batch is one draw in the main pass; opaque shadow casters add one each in the shadow pass, and
    // the sky one more.
    int casters = 0;
    for (std::size_t i = 0; i < list.opaqueBatches; ++i)
        casters += (list.batches[i].flags & kDrawCastShadows) ? 1 : 0;
    state.counters["objects"] = static_cast<double>(list.instances.size());
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["draw_calls"] = static_cast<double>(list.batches.size() + casters + 1);
}
BENCHMARK(BM_DrawListBuild300)->Unit(benchmark::kMicrosecond);

// Counts the draw commands that reach the GL layer: libepoxy calls GL through function pointers, so
// the counters sit in front of them (reinstated after each call, since epoxy's first call through a
// pointer rewrites it to the driver's function).
struct DrawCallCounter {
    static inline long long draws = 0;
    static inline PFNGLDRAWARRAYSPROC arrays = nullptr;
    static inline PFNGLDRAWELEMENTSPROC elements = nullptr;
    static inline PFNGLDRAWELEMENTSINSTANCEDPROC instanced = nullptr;

    static void GLAPIENTRY Arrays(GLenum mode, GLint first, GLsizei count) {
        ++draws;
        arrays(mode, first, count);
        epoxy_glDrawArrays = &Arrays;
    }
    static void GLAPIENTRY Elements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
        ++draws;
        elements(mode, count, type, indices);
        epoxy_glDrawElements = &Elements;
    }
    static void GLAPIENTRY Instanced(GLenum mode, GLsizei count, GLenum type, const void* indices,
                                     GLsizei instances) {
        ++draws;
        instanced(mode, count, type, indices, instances);
        epoxy_glDrawElementsInstanced = &Instanced;
    }
    static void Install() {
        arrays = epoxy_glDrawArrays;
        elements = epoxy_glDrawElements;
        instanced = epoxy_glDrawElementsInstanced;
        epoxy_glDrawArrays = &Arrays;
        epoxy_glDrawElements = &Elements;
        epoxy_glDrawElementsInstanced = &Instanced;
    }
    static void Remove() {
        epoxy_glDrawArrays = arrays;
        epoxy_glDrawElements = elements;
        epoxy_glDrawElementsInstanced = instanced;
    }
};

// A headless-clocked engine with the renderer in a real 540 x 960 window, vsync off; empty (with the
// benchmark skipped and told why) without a display or a window.
struct WindowedRun {
    Engine engine{[] {
        EngineSettings s;
        s.fixedFrameTime = true;
        return s;
    }()};
    RenderSystem* render = nullptr;
    std::unique_ptr<WindowedPlatform> platform;

    explicit WindowedRun(benchmark::State& state) {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            state.SkipWithError("no X display: run under scripts/with-display");
            return;
        }
        RegisterRenderComponents(engine.factory());
        auto* input = engine.AddSystem(std::make_unique<InputSystem>());
        render =
            engine.AddSystem(std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(ZARNO_ASSETS)));
        engine.SetSceneLoader(std::make_shared<SceneFileLoader>(engine, ZARNO_ASSETS));
        WindowedPlatformSettings settings;
        settings.window.vsync = false;
        settings.window.fallbackFrameLimit = 0;
        settings.overlay = false;
        std::string error;
        platform = WindowedPlatform::Create(*input, *render, nullptr, settings, error);
        if (!platform) state.SkipWithError(error.c_str());
    }
};

// The 300-object level rendered in a real 540 x 960 window: the CPU time of the main thread for the
// draw list, every GL call of both passes and the swap, per frame; the draw calls the GL layer received.
void BM_Submission300Windowed(benchmark::State& state) {
    WindowedRun run(state);
    if (!run.platform) return;
    Engine& engine = run.engine;
    RenderSystem* render = run.render;
    WindowedPlatform* platform = run.platform.get();
    BuildLevel(engine);
    for (int i = 0; i < 5; ++i) render->Render(engine);
    DrawCallCounter::Install();
    DrawCallCounter::draws = 0;
    double buildMs = 0.0, drawMs = 0.0;
    for (auto _ : state) {
        render->Render(engine);
        buildMs += render->stats().buildMs;
        drawMs += render->stats().drawMs;
    }
    DrawCallCounter::Remove();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["gl_draw_calls"] = static_cast<double>(DrawCallCounter::draws) / frames;
    state.counters["counted_draw_calls"] = render->stats().drawCalls;
    state.counters["build_ms"] = buildMs / frames;
    state.counters["gl_ms"] = drawMs / frames;
    state.SetLabel(platform->renderer().Description());
}
BENCHMARK(BM_Submission300Windowed)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Whole frames of the RenderTest scene in a 540 x 960 window, vsync off.
void BM_FramesPerSecondWindowed(benchmark::State& state) {
    WindowedRun run(state);
    if (!run.platform) return;
    Engine& engine = run.engine;
    RenderSystem* render = run.render;
    WindowedPlatform* platform = run.platform.get();
    engine.LoadScene("RenderTest");
    for (int i = 0; i < 5; ++i) engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = render->stats().drawCalls;
    state.SetLabel(platform->renderer().Description());
}
BENCHMARK(BM_FramesPerSecondWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace Zarno
