#pragma once

namespace Zarno {

class Console;
class Engine;
class RenderSystem;

// screenshot FILE: draws one frame and writes it to FILE as PNG; answers {"file", "width", "height"}.
void RegisterRenderCommands(Console& console, Engine& engine, RenderSystem& render);

}  // namespace Zarno
