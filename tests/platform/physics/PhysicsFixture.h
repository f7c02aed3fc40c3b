/*
 * Gives physics tests a ready engine with a physics world, shortcuts for simple bodies, and a text
 * record of contact events. A test builds its scene, attaches a log to an object, advances time in
 * fixed steps and then reads positions or counts journal entries. The logs hold a plain pointer to
 * the fixture's journal, which ties their lifetime to it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace Zarno::Test {

// Writes every contact and trigger event it receives into a journal as "label.kind:otherTag".
class EventLog : public Component {
public:
    // Borrowed from the fixture. While it is null nothing is written, though lastContact is still
    // updated.
    std::vector<std::string>* journal = nullptr;
    std::string label = "log";
    // Set by begin and stay but left alone by end, so after a separation it still holds the last
    // touching contact.
    Contact lastContact;

    // The other object may no longer exist when the event arrives; the handle then gives null and
    // the entry ends in "gone". A normal entry reads "ball.begin:Ground".
    void Note(const char* kind, const ObjectHandle& other) {
        if (journal == nullptr) return;
        const GameObject* o = other.Get();
        journal->push_back(label + "." + kind + ":" + (o != nullptr ? o->tag() : std::string("gone")));
    }
    void OnContactBegin(const Contact& c) override {
        lastContact = c;
        Note("begin", c.other);
    }
    void OnContactStay(const Contact& c) override {
        lastContact = c;
        Note("stay", c.other);
    }
    void OnContactEnd(const Contact& c) override { Note("end", c.other); }
    void OnTriggerEnter(const TriggerContact& c) override { Note("enter", c.other); }
    void OnTriggerStay(const TriggerContact& c) override { Note("inside", c.other); }
    void OnTriggerExit(const TriggerContact& c) override { Note("exit", c.other); }
};

// A headless engine with a physics world, stepping one fixed step per frame.
class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() : EngineFixture(Time::kFixedStep) {
        RegisterPhysicsComponents(engine_.factory());
        world_ = engine_.AddSystem(std::make_unique<PhysicsWorld>());
    }
    // Logs write into the fixture's journal as their objects go: end the scene while it exists.
    void TearDown() override { engine_.ResetScene("end"); }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine_.RunFrame(Time::kFixedStep);
    }

    // A static box whose top face is at y = top.
    GameObject* Ground(float top = 0.0f, Vec3 size = {20.0f, 1.0f, 20.0f}) {
        engine_.BeginConstruction();
        GameObject* g = engine_.CreateObject("ground");
        g->SetTag("Ground");
        // The position is the box's centre, so it sits half a height below the top: top 0 and
        // height 1 give y = -0.5.
        g->SetLocalPosition({0.0f, top - 0.5f * size.y, 0.0f});
        g->AddComponent<BoxCollider>()->size = size;
        engine_.EndConstruction();
        return g;
    }

    GameObject* Ball(const Vec3& position, float radius = 0.5f, float mass = 1.0f) {
        // Mass and radius are written before the construction bracket closes. Tests that change
        // collider fields later call Refresh on the collider.
        engine_.BeginConstruction();
        GameObject* b = engine_.CreateObject("ball");
        b->SetTag("Ball");
        b->SetLocalPosition(position);
        b->AddComponent<RigidBody>()->mass = mass;
        b->AddComponent<SphereCollider>()->radius = radius;
        engine_.EndConstruction();
        return b;
    }

    EventLog* Log(GameObject* o, const std::string& label) {
        auto* log = o->AddComponent<EventLog>();
        log->journal = &journal;
        log->label = label;
        return log;
    }

    // Matches whole entries, label and tag included, not parts of them.
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), entry));
    }

    // Owned by the engine, which takes over the unique_ptr in the constructor.
    PhysicsWorld* world_ = nullptr;
    std::vector<std::string> journal;
};

}  // namespace Zarno::Test
