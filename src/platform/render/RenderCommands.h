#pragma once

namespace Zarno {

class Console;
class Engine;
class RenderSystem;

// screenshot FILE: draws one frame and writes it to FILE as PNG; answers {"file", "width", "height"}.
// renderstats: what the last drawn frame cost, as the F1 overlay shows it: {"drawCalls" (shadow pass
// and sky included, the UI not), "batches", "instances", "triangles", "buildMs" (CPU, draw list),
// "drawMs" (CPU, GL calls and the UI layers)}.
void RegisterRenderCommands(Console& console, Engine& engine, RenderSystem& render);

}  // namespace Zarno
