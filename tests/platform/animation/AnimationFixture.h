#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/ComponentFactory.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno::Test {

// Receives clip events and offers animatable fields, as a UI component registered elsewhere would.
class EventProbe : public Component {
public:
    float glow = 0.0f;
    int level = 0;
    Vec2 size{0.0f};
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::string> calls;  // "Hit 7", "Note start", "Grow 2.5", "Ping"
    std::string hideOn;              // a call with this name hides the object

    void Hit(int v) { Note("Hit " + std::to_string(v)); }
    void Say(const std::string& s) { Note("Say " + s); }
    void Grow(float f) {
        std::ostringstream out;
        out << "Grow " << f;
        Note(out.str());
    }
    void Ping() { Note("Ping"); }

private:
    void Note(const std::string& call) {
        calls.push_back(call);
        if (!hideOn.empty() && call.rfind(hideOn, 0) == 0) object().SetActive(false);
    }
};

class AnimationFixture : public EngineFixture {
protected:
    AnimationFixture() {
        RegisterAnimationComponents(engine_.factory());
        engine_.factory()
            .Register<EventProbe>("EventProbe")
            .Field("glow", &EventProbe::glow)
            .Field("level", &EventProbe::level)
            .Field("size", &EventProbe::size)
            .Field("tint", &EventProbe::tint)
            .Handler("Hit", &EventProbe::Hit)
            .Handler("Say", &EventProbe::Say)
            .Handler("Grow", &EventProbe::Grow)
            .Handler("Ping", &EventProbe::Ping);
        engine_.AddSystem(std::make_unique<AnimationSystem>(AnimationSettings{assets_.path()}));
    }

    // Writes an asset file under the temporary asset root.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = assets_.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // An object "Rig" with a child "Arm", an EventProbe on the rig, and a player of type T.
    template <class T>
    T* MakeRig(bool active = true) {
        rig_ = engine_.CreateObject("Rig");
        rig_->SetActive(active);
        arm_ = engine_.CreateObject("Arm", rig_);
        probe_ = rig_->AddComponent<EventProbe>();
        return rig_->AddComponent<T>();
    }

    TempDir assets_;
    GameObject* rig_ = nullptr;
    GameObject* arm_ = nullptr;
    EventProbe* probe_ = nullptr;
};

}  // namespace Zarno::Test
