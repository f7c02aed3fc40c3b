#pragma once

#include <fstream>
#include <memory>

#include "platform/core/AssetFiles.h"
#include "platform/device/DeviceClock.h"
#include "platform/storage/PreferenceStore.h"
#include "progress/ZarnoDataManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik::Test {

// An engine with a preference store in a fresh directory, a controlled clock, and a manager with a
// small catalogue: themes "meadow" (5 levels), "desert" (3, locked behind 10 stars) and "candy"
// (coming soon, 0 levels); balls "classic" (default), "red" and "gold".
class ProgressFixture : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        RegisterProgressComponents(engine_.factory());
        std::ofstream(dir_.path() / "achievements.json") << R"([
            {"target": 1, "displayName": "First Visit", "bonusType": 1, "bonus": 5, "type": 3, "description": "Open once"},
            {"target": 8, "displayName": "Regular!", "bonusType": 0, "bonus": 100, "type": 3, "description": ""},
            {"target": 0, "displayName": "Free gift", "bonusType": 0, "bonus": 10, "type": 2, "description": ""}
        ])";
        engine_.AddService(std::make_shared<Zarno::AssetFiles>(dir_.path()));
        clock_ = engine_.AddService(std::make_shared<Zarno::DeviceClock>());
        clock_->SetLocal(*Zarno::DateTime::FromCivil(2026, 12, 23, 10, 0, 0));
        OpenStore();
    }

    void OpenStore() {
        Zarno::PreferenceStoreSettings s;
        s.file = dir_.path() / "prefs.sqlite";
        s.flushOnDestroy = false;  // a test "kill" drops whatever was not flushed
        store_ = engine_.AddService(std::make_shared<Zarno::PreferenceStore>(s));
    }

    // What a fresh process would read from the file now.
    std::unique_ptr<Zarno::PreferenceStore> Reopen() const {
        Zarno::PreferenceStoreSettings s;
        s.file = dir_.path() / "prefs.sqlite";
        s.flushOnDestroy = false;
        return std::make_unique<Zarno::PreferenceStore>(s);
    }

    ZarnoDataManager* MakeManager() {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject("DataManager");
        auto* m = o->AddComponent<ZarnoDataManager>();
        m->startingCoins = 100;
        m->startingGems = 3;
        m->themes = {Theme("Meadow", "meadow", 5, 0, false, false),
                     Theme("Desert", "desert", 3, 10, false, true),
                     Theme("Candy", "candy", 0, 99, true, true)};
        m->balls = {Ball("classic", BallType::Default), Ball("red", BallType::Skin),
                    Ball("gold", BallType::Special)};
        m->archievementJSON.path = "achievements.json";
        engine_.EndConstruction();
        return m;
    }

    // A new run: the old manager goes, a new one reads everything back from the store's file.
    ZarnoDataManager* Restart() {
        engine_.DestroyImmediate(engine_.FindPath("DataManager"));
        OpenStore();
        return MakeManager();
    }

    static ThemeData Theme(const char* display, const char* name, int levels, int stars, bool coming,
                           bool locked) {
        ThemeData t;
        t.displayName = display;
        t.name = name;
        t.levelNumbers = levels;
        t.requireStars = stars;
        t.comming = coming;
        t.defaultLocked = locked;
        return t;
    }
    static BallData Ball(const char* id, BallType type) {
        BallData b;
        b.id = id;
        b.type = type;
        return b;
    }

    Zarno::Test::TempDir dir_;
    Zarno::PreferenceStore* store_ = nullptr;
    Zarno::DeviceClock* clock_ = nullptr;
};

}  // namespace Fendrik::Test
