#pragma once

namespace Zarno {

class Engine;
class Scene;

// A subsystem plugged into the frame loop (input, physics, navigation, animation, rendering, audio).
// Each hook runs at its place in the frame:
//   FrameBegin    1. read platform events, build this frame's touches
//   PhysicsStep   3. after the components' physics steps: step the world, copy transforms, dispatch
//                    contacts (once per fixed step)
//   FrameUpdate   4. after the frame steps and routines (crowd agents move here)
//   Animate       5. advance animation by the scaled frame time; motion steps follow
//   Render        6. after the late steps
//   AudioUpdate   6. after rendering
//   FrameEnd      7. after destruction and any scene switch
//   SceneBuilt    when a scene's objects exist, before their creation steps (navigation meshes)
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FrameBegin(Engine&) {}
    virtual void PhysicsStep(Engine&, float /*step*/) {}
    virtual void FrameUpdate(Engine&, float /*scaledDelta*/) {}
    virtual void Animate(Engine&, float /*scaledDelta*/) {}
    virtual void Render(Engine&) {}
    virtual void AudioUpdate(Engine&) {}
    virtual void FrameEnd(Engine&) {}
    virtual void SceneBuilt(Engine&, Scene&) {}
};

}  // namespace Zarno
