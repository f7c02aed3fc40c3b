#pragma once

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "motion/MotionComponents.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/FieldCodec.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik::Test {

// A headless engine with the motion components, clips read from a temporary asset root and the UI on a
// 1080 × 1920 screen. Components are added by their registered type name with fields in the scene
// files' form, so the names the scene files use are the ones under test.
class MotionFixture : public Zarno::Test::EngineFixture {
protected:
    explicit MotionFixture(float frameTime) : EngineFixture(frameTime) {
        Zarno::RegisterUiComponents(engine_.factory());
        Zarno::RegisterAnimationComponents(engine_.factory());
        RegisterMotionComponents(engine_.factory());
        engine_.AddSystem(std::make_unique<Zarno::AnimationSystem>(Zarno::AnimationSettings{assets_.path()}));
        ui_ = engine_.AddSystem(std::make_unique<Zarno::UiSystem>(engine_));
        ui_->SetScreenSize(Zarno::Vec2(1080.0f, 1920.0f));
    }

    // The component registered as `type`, added to `object` with `fields` set as a scene file sets
    // them (assets as {"asset": path}; no object references).
    template <class T = Zarno::Component>
    T* Add(Zarno::GameObject* object, const std::string& type, const nlohmann::json& fields = {}) {
        const Zarno::TypeInfo* info = engine_.factory().Find(type);
        EXPECT_NE(info, nullptr) << "no component type " << type;
        if (info == nullptr) return nullptr;
        std::unique_ptr<Zarno::Component> made = engine_.factory().Create(*info);
        Zarno::Component* c = made.get();
        SetFields(*c, *info, fields);
        object->AddComponent(std::move(made), *info);
        return dynamic_cast<T*>(c);
    }

    // Writes an asset file under the temporary asset root.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = assets_.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    Zarno::GameObject* MakeCanvas() {
        Zarno::GameObject* o = engine_.CreateObject("Canvas");
        o->AddComponent<Zarno::RectTransform>();
        o->AddComponent<Zarno::CanvasScaler>();
        o->AddComponent<Zarno::Canvas>();
        return o;
    }
    // A centred element of `size` canvas units under `parent`.
    Zarno::GameObject* MakeElement(Zarno::GameObject* parent, const std::string& name, Zarno::Vec2 size) {
        Zarno::GameObject* o = engine_.CreateObject(name, parent);
        auto* rt = o->AddComponent<Zarno::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = Zarno::Vec2(0.5f);
        rt->sizeDelta = size;
        return o;
    }
    void Touch(Zarno::PointerPhase phase, Zarno::Vec2 at, int finger = 0) {
        ui_->Feed(Zarno::PointerTouch{finger, phase, at, Zarno::Vec2(0.0f)});
        Frames(1);
    }

    Zarno::Test::TempDir assets_;
    Zarno::UiSystem* ui_ = nullptr;

private:
    struct NoReferences : Zarno::ReferenceResolver {
        bool Object(const nlohmann::json&, Zarno::ObjectHandle&, std::string& e) override { return No(e); }
        bool ComponentOf(const nlohmann::json&, const Zarno::FieldInfo&, Zarno::Handle<Zarno::Component>&,
                         std::string& e) override {
            return No(e);
        }
        bool Template(const nlohmann::json&, Zarno::TemplateRef&, std::string& e) override { return No(e); }
        bool Asset(const nlohmann::json& value, Zarno::AssetRef& out, std::string&) override {
            out.path = value.at("asset").get<std::string>();
            return true;
        }
        static bool No(std::string& e) {
            e = "the motion tests set no references";
            return false;
        }
    };

    static void SetFields(Zarno::Component& c, const Zarno::TypeInfo& info, const nlohmann::json& fields) {
        NoReferences resolver;
        for (const auto& [name, value] : fields.items()) {
            const Zarno::FieldInfo* field = info.FindField(name);
            EXPECT_NE(field, nullptr) << info.name << " has no field " << name;
            if (field == nullptr) continue;
            std::string error;
            EXPECT_TRUE(Zarno::FieldCodec::Write(*field, c, value, resolver, error)) << name << ": " << error;
        }
    }
};

}  // namespace Fendrik::Test
