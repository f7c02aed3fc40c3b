/*
 * Draws a debug window and world-space lines with Dear ImGui on top of the rendered frame. Create
 * sets up the ImGui context first and then its SDL and OpenGL back ends, which depend on it. SDL
 * events are passed on to ImGui as they arrive, and Draw runs one whole ImGui frame, from NewFrame
 * to the rendering of its draw data. The line sources' shown flags link the two halves: the
 * window's checkboxes write them and DrawLines reads them.
 */
#include "platform/render/DevOverlay.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <numeric>

#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Window.h"

namespace Zarno {

DevOverlay::DevOverlay(Window& window) : window_(window) {}

std::unique_ptr<DevOverlay> DevOverlay::Create(Window& window, std::string& error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<DevOverlay> o(new DevOverlay(window));
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), SDL_GL_GetCurrentContext())) {
        error = "the overlay cannot attach to the window";
        ImGui::DestroyContext();
        return nullptr;
    }
    // The renderer's context is GL ES 3.0: GLSL ES 300.
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        error = "the overlay cannot set up its GL ES 3 drawing";
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return nullptr;
    }
    o->glReady_ = true;
    return o;
}

DevOverlay::~DevOverlay() {
    if (glReady_) ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DevOverlay::OnSdlEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void DevOverlay::DrawObject(GameObject& object) {
    // The object's address is the node's identity, so a node stays open when its name or the
    // inactive suffix changes.
    const bool open = ImGui::TreeNode(&object, "%s%s", object.name().c_str(),
                                      object.activeInHierarchy() ? "" : " (inactive)");
    // A closed node must not be popped, and leaving here also spares reading the fields of its
    // whole subtree.
    if (!open) return;
    const Vec3 p = object.position();
    ImGui::TextDisabled("tag %s  position %.2f %.2f %.2f", object.tag().c_str(), p.x, p.y, p.z);
    for (const auto& component : object.components()) {
        if (ImGui::TreeNode(component.get(), "[%s]%s", component->type().name.c_str(),
                            component->enabled() ? "" : " (disabled)")) {
            for (const FieldInfo* field : component->type().AllFields()) {
                const std::string value = FieldCodec::Read(*field, *component).dump();
                ImGui::Text("%s: %s", field->name.c_str(), value.c_str());
            }
            ImGui::TreePop();
        }
    }
    // Recursing before the pop is what nests the children under this node.
    for (GameObject* child : object.children()) DrawObject(*child);
    ImGui::TreePop();
}

void DevOverlay::AddLineSource(std::string name, Color color, LineSource source) {
    lineSources_.push_back(Lines{std::move(name), color, std::move(source), true});
}

void DevOverlay::DrawLines(Engine& engine) {
    const RenderSystem* render = engine.GetSystem<RenderSystem>();
    const Camera* camera = render != nullptr ? render->MainCamera() : nullptr;
    // Without a main camera there is nothing to project with, so no source is asked for its lines.
    if (camera == nullptr) return;
    const int w = window_.DrawableWidth();
    const int h = window_.DrawableHeight();
    // ImGui works in window coordinates, origin top-left; the camera answers drawable pixels from the
    // bottom-left.
    const float sx = static_cast<float>(window_.WindowWidth()) / static_cast<float>(std::max(1, w));
    // Drawable and window sizes differ on high-density displays. With a drawable height of 1200
    // and a window height of 600 the factor is 0.5, so a point 900 pixels up lands at (1200 - 900)
    // × 0.5 = 150 from the top.
    const float sy = static_cast<float>(window_.WindowHeight()) / static_cast<float>(std::max(1, h));
    // The background list lies beneath all ImGui windows, so lines do not cover the overlay's
    // text.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (Lines& lines : lineSources_) {
        if (!lines.shown) continue;
        // One buffer serves all sources and keeps its capacity between frames; it is emptied so
        // that a source's points are not drawn again in the next one's colour.
        segments_.clear();
        lines.source(segments_);
        const ImU32 colour = ImGui::ColorConvertFloat4ToU32(
            ImVec4(lines.color.r, lines.color.g, lines.color.b, lines.color.a));
        // Points are taken in pairs and an unpaired last one is ignored: five points give two
        // lines.
        for (std::size_t i = 0; i + 1 < segments_.size(); i += 2) {
            const Vec3 a = camera->WorldToScreenPoint(segments_[i], w, h);
            const Vec3 b = camera->WorldToScreenPoint(segments_[i + 1], w, h);
            // A segment with either end behind the camera is dropped whole rather than clipped,
            // because the projection of such a point is mirrored.
            if (a.z <= 0.0f || b.z <= 0.0f) continue;  // behind the camera
            draw->AddLine(ImVec2(a.x * sx, (static_cast<float>(h) - a.y) * sy),
                          ImVec2(b.x * sx, (static_cast<float>(h) - b.y) * sy), colour, 1.5f);
        }
    }
}

void DevOverlay::Draw(Engine& engine, const RenderStats& stats) {
    // A ring of the latest frame times, written before the visibility check so that the graph
    // already has its history when the overlay opens.
    frameMs_[frameIndex_++ % frameMs_.size()] = engine.time().UnscaledDeltaTime() * 1000.0f;
    // Read while hidden as well, since otherwise F1 could close the overlay but not open it.
    if (const InputSystem* input = engine.GetSystem<InputSystem>();
        input != nullptr && input->WasPressed(Key::F1))
        visible_ = !visible_;
    if (!visible_) return;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 520), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Zarno (F1)")) {
        // Until the ring is full only the slots written so far count: after 30 frames the average
        // covers 30 values, not 120 with 90 zeros among them.
        const std::size_t n = std::min(frameIndex_, frameMs_.size());
        const float average =
            n > 0 ? std::accumulate(frameMs_.begin(), frameMs_.begin() + static_cast<long>(n), 0.0f) /
                        static_cast<float>(n)
                  : 0.0f;
        ImGui::Text("frame %.2f ms (%.0f fps)", average, average > 0.0f ? 1000.0f / average : 0.0f);
        // The offset is the slot to be overwritten next, which holds the oldest value once the
        // ring is full, so the plot runs from old to new. At index 130 it starts at slot 10.
        ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()),
                         static_cast<int>(frameIndex_ % frameMs_.size()), nullptr, 0.0f, 50.0f,
                         ImVec2(0, 40));
        ImGui::Text("draw calls %d  batches %d  instances %d", stats.drawCalls, stats.batches,
                    stats.instances);
        ImGui::Text("triangles %d  build %.3f ms  draw %.3f ms", stats.triangles, stats.buildMs,
                    stats.drawMs);
        ImGui::Text("drawable %d x %d  window %d x %d", window_.DrawableWidth(), window_.DrawableHeight(),
                    window_.WindowWidth(), window_.WindowHeight());
        for (Lines& lines : lineSources_) ImGui::Checkbox(lines.name.c_str(), &lines.shown);
        ImGui::Separator();
        for (const Scene* scene : engine.LoadedScenes()) {
            if (ImGui::TreeNodeEx(scene, ImGuiTreeNodeFlags_DefaultOpen, "scene %s", scene->name().c_str())) {
                for (GameObject* root : scene->Roots()) DrawObject(*root);
                ImGui::TreePop();
            }
        }
    }
    // ImGui requires End even when Begin returned false for a collapsed window, so it stands
    // outside the condition.
    ImGui::End();
    // Must come before Render, which closes the frame's draw lists; it runs with the window
    // collapsed too.
    DrawLines(engine);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Zarno
