// A frame of 10,000 components that each have a per-frame step, through the engine, against a bare loop
// of virtual calls over the same components.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"

namespace {

using namespace Zarno;

class Spinner : public Component {
public:
    float angle = 0.0f;
    void OnFrame() override { angle += 0.5f; }
};

constexpr int kComponents = 10000;

struct World {
    Engine engine{[] {
        EngineSettings s;
        s.fixedFrameTime = true;
        return s;
    }()};
    std::vector<Component*> components;
    World() {
        // 1,000 objects with 10 components each, as a level's props would be.
        for (int i = 0; i < kComponents / 10; ++i) {
            GameObject* o = engine.CreateObject("prop");
            for (int k = 0; k < 10; ++k) components.push_back(o->AddComponent<Spinner>());
        }
        engine.RunFrame();
    }
};

void FrameSteps_ours(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(FrameSteps_ours);

void FrameSteps_bare(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        for (Component* c : w.components) c->OnFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(FrameSteps_bare);

}  // namespace
