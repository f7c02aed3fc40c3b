/*
 * Spawns shipped monster templates in a test engine and checks that their content fits what the
 * monster code relies on: legs, health bar, animator states, clip events and variant parts. A test
 * spawns its objects, runs a frame, then reads the monster's own settings to work out which
 * animation ids can be written. Those ids go to ExpectController, which follows id to controller
 * state, state to clip, and clip to its events. The minion takes the same path with the hook
 * checks switched off.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MonsterFixture.h"
#include "enemies/EnemyLookup.h"
#include "enemies/ZarnoEnemy.h"
#include "enemies/ZarnoEnemyFollow.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace Fendrik::Test {
namespace {

using E = ZarnoEnemy;

// Every object under (and at) `root` with the tag.
void Tagged(Zarno::GameObject& root, const std::string& tag, std::vector<Zarno::GameObject*>& out) {
    // Depth first, an object before its children. Matches are appended and `out` is not cleared,
    // so a caller that counts them must pass in an empty vector.
    if (root.CompareTag(tag)) out.push_back(&root);
    for (Zarno::GameObject* child : root.children()) Tagged(*child, tag, out);
}

class MonsterContent : public MonsterFixture {
protected:
    Zarno::AnimationLibrary& Library() { return engine_.GetSystem<Zarno::AnimationSystem>()->library(); }

    // The ids the monster may write to its animator: its clips' states must exist, actions must play
    // to their end (a fresh attack choice is written every frame), and the events must call the
    // monster's hooks, an attack ending with OnAttackFinished.
    void ExpectController(const Zarno::Animator& animator, const std::set<int>& ids, bool callsHooks) {
        auto controller = Library().Controller(animator.controller.path);
        // A failed ASSERT in a helper returns from the helper only, so the calling test still goes
        // on to its next check.
        ASSERT_NE(controller, nullptr) << animator.controller.path;
        const Zarno::TypeInfo* monster = engine_.factory().Find("ZarnoEnemy");
        // The states that must have playToEnd set. The comparison below works both ways: attack A
        // is in the set and needs true, while idle is not and needs false.
        const std::set<int> actions = {E::ANIMATION_ATTACK_A, E::ANIMATION_ATTACK_B, E::ANIMATION_ATTACK_C,
                                       E::ANIMATION_JUMP,     E::ANIMATION_SHOOT,    E::ANIMATION_DIE};
        for (int id : ids) {
            SCOPED_TRACE("animation " + std::to_string(id));
            // The id written to the animator is also the key of the controller's state, and the
            // state names the clip to load.
            const Zarno::AnimatorController::State* state = controller->Find(id);
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(state->playToEnd, actions.count(id) == 1);
            auto clip = Library().Clip(state->clip);
            ASSERT_NE(clip, nullptr) << state->clip;
            // A set folds repeats together, so a run clip that calls OnRunSound at two footfalls
            // still counts it as 1 in the hook check below.
            std::set<std::string> calls;
            for (const Zarno::ClipEvent& e : clip->events) {
                calls.insert(e.function);
                EXPECT_NE(monster->FindHandler(e.function), nullptr) << e.function << " is no hook";
            }
            // A figure without hooks is done here: neither the OnAttackFinished rule nor the hook
            // table applies to it.
            if (!callsHooks) {
                EXPECT_TRUE(calls.empty()) << state->clip << " calls what nothing on the figure answers";
                continue;
            }
            // A range test on the ids, so it leans on the numeric order of the constants from
            // attack A to jump. Renumbering them changes which clips have to end with
            // OnAttackFinished.
            const bool attack = id >= E::ANIMATION_ATTACK_A && id <= E::ANIMATION_JUMP;
            if (attack) {
                // Must stop here on an empty list, because back() on an empty vector is undefined.
                ASSERT_FALSE(clip->events.empty());
                // The finishing event has to be the last in the list and also sit at the clip's
                // full length: in a clip of 0.9 s it belongs at 0.9.
                EXPECT_EQ(clip->events.back().function, "OnAttackFinished");
                EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
            }
            // The hooks a clip must call at least once. Jump and die have no entry, so the lookup
            // below passes them by; shoot needs both of its hooks.
            const std::map<int, std::vector<std::string>> hooks = {
                {E::ANIMATION_IDLE, {"OnIdleSound"}},
                {E::ANIMATION_RUN, {"OnRunSound"}},
                {E::ANIMATION_ATTACK_A, {"OnAttackSound"}},
                {E::ANIMATION_ATTACK_B, {"OnAttackSound"}},
                {E::ANIMATION_ATTACK_C, {"OnAttackSound"}},
                {E::ANIMATION_SHOOT, {"OnShootObject", "OnShootSound"}},
                {E::ANIMATION_DISTRACT, {"OnDistractSound"}},
            };
            if (auto it = hooks.find(id); it != hooks.end()) {
                for (const std::string& hook : it->second) EXPECT_EQ(calls.count(hook), 1u) << hook;
            }
        }
    }
    // Two legs tagged LeftLeg and RightLeg, solid colliders whose owner the ball finds.
    void ExpectLegs(Zarno::GameObject& root, const ZarnoEnemy* owner) {
        for (const char* tag : {"LeftLeg", "RightLeg"}) {
            std::vector<Zarno::GameObject*> legs;
            // The vector is fresh for each tag, so a count of 1 rules out both a missing leg and a
            // second object with the same tag.
            Tagged(root, tag, legs);
            ASSERT_EQ(legs.size(), 1u) << tag;
            const auto* collider = legs[0]->GetComponent<Zarno::Collider>();
            ASSERT_NE(collider, nullptr) << tag;
            EXPECT_FALSE(collider->isTrigger);
            EXPECT_TRUE(collider->IsRegistered());
            EXPECT_EQ(FindOwningEnemy(legs[0]), owner) << tag;
        }
    }
};

// What the monster, the ball and the level expect of each shipped monster's content.
TEST_F(MonsterContent, EveryMonsterHasItsLegsHealthBarClipsAndVariantParts) {
    for (const char* name : {"Grunt", "Keeper", "Shooter", "Distractible"}) {
        SCOPED_TRACE(name);
        Zarno::GameObject* o = Spawn(std::string("templates/monsters/") + name + ".json", Zarno::Vec3(0));
        ASSERT_NE(o, nullptr);
        // One frame lets the components start before their references are read.
        Frames(1);
        auto* monster = o->GetComponent<ZarnoEnemy>();
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(monster->agent.Get(), nullptr);
        ASSERT_NE(monster->animator.Get(), nullptr);
        EXPECT_NE(monster->audioSource.Get(), nullptr);
        ExpectLegs(*o, monster);
        ASSERT_NE(monster->healthSlider.Get(), nullptr);
        const auto* bar = monster->healthSlider->object().GetComponentInParent<Zarno::Canvas>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->worldSpace);

        // The ids common to all four monsters; the settings add the rest. A keeper whose list held
        // only attack A would be checked for idle, run, die, attack A and jump. An id added twice
        // is checked once.
        std::set<int> ids = {E::ANIMATION_IDLE, E::ANIMATION_RUN, E::ANIMATION_DIE};
        // With an empty list no attack id would come from it, and the controller check could pass
        // without having looked at those clips.
        ASSERT_FALSE(monster->attackAnimations.empty());
        ids.insert(monster->attackAnimations.begin(), monster->attackAnimations.end());
        if (monster->isKeeper) ids.insert(E::ANIMATION_JUMP);
        if (monster->isShoot) ids.insert(E::ANIMATION_SHOOT);
        if (monster->isDistract) ids.insert(E::ANIMATION_DISTRACT);
        ExpectController(*monster->animator.Get(), ids, true);

        // Each flag must be set on its own template and clear on the other three. Without this, a
        // variant that lost its flag would simply skip its checks below and still pass.
        EXPECT_EQ(monster->isKeeper, std::string(name) == "Keeper");
        EXPECT_EQ(monster->isShoot, std::string(name) == "Shooter");
        EXPECT_EQ(monster->isDistract, std::string(name) == "Distractible");
        if (monster->isShoot) {
            ASSERT_NE(monster->shootFrom.Get(), nullptr);
            // The muzzle has to lead back to this monster, by the same lookup that is used for the
            // legs.
            EXPECT_EQ(FindOwningEnemy(monster->shootFrom.Get()), monster);
            Zarno::GameObject* shot = engine_.Instantiate(monster->shootObject);
            ASSERT_NE(shot, nullptr);
            EXPECT_TRUE(shot->CompareTag("ShootObject"));
            EXPECT_NE(shot->GetComponent<Zarno::RigidBody>(), nullptr);
        }
        if (monster->isDistract) {
            EXPECT_FALSE(monster->distractTag.empty());
            bool trigger = false;
            // Only colliders on the root object are looked at, not those of its children, and one
            // trigger among them is enough.
            for (const auto* c : o->GetComponents<Zarno::Collider>()) trigger = trigger || c->isTrigger;
            EXPECT_TRUE(trigger) << "the trigger volume sits on the monster's own object";
        }
    }
}

// The minion mirrors its monster's clip ids, so its controller knows the grunt's, and its clips call
// nothing: it has no monster component to answer them. Its legs bump the ball but are no kicking legs
// (with no monster above them they would kick at the full default strength).
TEST_F(MonsterContent, TheMinionKnowsTheGruntsClipsAndCallsNothing) {
    Zarno::GameObject* grunt = Spawn("templates/monsters/Grunt.json", Zarno::Vec3(0));
    Zarno::GameObject* minion = Spawn("templates/monsters/Minion.json", Zarno::Vec3(3, 0, 0));
    ASSERT_NE(minion, nullptr);
    auto* follow = minion->GetComponent<ZarnoEnemyFollow>();
    ASSERT_NE(follow, nullptr);
    // Set before the first frame runs, so the minion already has its monster when it starts.
    follow->following = grunt->GetComponent<ZarnoEnemy>();  // as the arena places it
    Frames(1);
    for (const char* tag : {"LeftLeg", "RightLeg"}) {
        std::vector<Zarno::GameObject*> legs;
        Tagged(*minion, tag, legs);
        EXPECT_TRUE(legs.empty()) << tag;
    }
    const auto* monster = grunt->GetComponent<ZarnoEnemy>();
    // The attack ids come from the grunt's list, since they are what the minion has to be able to
    // show. Jump, shoot and distract are left out because the grunt has none of those flags.
    std::set<int> ids = {E::ANIMATION_IDLE, E::ANIMATION_RUN, E::ANIMATION_DIE};
    ids.insert(monster->attackAnimations.begin(), monster->attackAnimations.end());
    ExpectController(*minion->GetComponent<Zarno::Animator>(), ids, false);
}

}  // namespace
}  // namespace Fendrik::Test
