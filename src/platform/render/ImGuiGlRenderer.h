#pragma once

#include <memory>
#include <string>

#include "platform/render/GlProgram.h"

struct ImDrawData;

namespace Zarno {

// Draws Dear ImGui's output with OpenGL ES 3.0 (the packaged ImGui has no ES back end): one
// alpha-blended, scissored draw per ImGui command. Needs the current ImGui context and a current GL
// context.
class ImGuiGlRenderer {
public:
    static std::unique_ptr<ImGuiGlRenderer> Create(std::string& error);
    ~ImGuiGlRenderer();

    void Render(const ImDrawData& data);

private:
    ImGuiGlRenderer() = default;
    GlProgram program_;
    int projection_ = -1;
    int texture_ = -1;
    unsigned fontTexture_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
};

}  // namespace Zarno
