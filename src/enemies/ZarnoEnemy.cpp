/*
 * Runs a monster as a small state machine: each frame of play reads the ball's position and frozen
 * state, and the handler for the current status picks a destination and a clip. Movement goes
 * through setAgentDestination and RunAnimation, which drive the navigation agent and the
 * animator's parameter together. Clip events come back the other way: OnAttackFinished moves the
 * attack clock, lowers the health bar and finally sets DIE, while OnShootObject launches the
 * projectile. OnStart has to run first, since it finds the parts and records the home position
 * that the handlers measure from.
 */
#include "enemies/ZarnoEnemy.h"

#include "enemies/EnemyDifficulty.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "play/LevelPlayState.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {

using Zarno::Vec3;

namespace {

// Positions this close count as the same point (the keeper's "going home" test).
constexpr float kSamePoint = 1e-5f;
// A ball this far above the monster is faced by turning about the vertical only; a keeper jumps at it.
constexpr float kHighBall = 1.0f;
// Seconds between the last finished attack and the monster's removal.
constexpr float kDeathDelay = 2.0f;

}  // namespace

// ----- set-up -----

void ZarnoEnemy::OnStart() {
    // The ball and the monster's parts are looked up first because the steps below work through
    // those references; RunAnimation would reach neither agent nor animator before FindOwnParts.
    OnPlayerChanged();
    FindOwnParts();
    RunAnimation(ANIMATION_IDLE, 0.0f, false);
    if (Zarno::NavMeshAgent* a = agent.Get()) {
        // The idle request just above set the agent's speed to 0, so the running speed has to be
        // written after it.
        a->speed = runSpeed;
        // Must be saved before RollDifficulty, which computes the agent's acceleration from this
        // value.
        originalAccelration = a->acceleration;
    }
    // On a failed roll the object is already marked for removal, so the rest of the set-up is
    // skipped.
    if (!RollDifficulty()) return;
    startPosition = object().position();
    status = Status::STAY;
    audioSource = object().GetComponent<Zarno::AudioSource>();
    // Shooters of one level do not all fire at once.
    lastShootTime = static_cast<float>(Now() + engine().random().Range(0, 3));
    healthSlider = object().GetComponentInChildren<Zarno::Slider>();
    UpdateHealthBar();
}

void ZarnoEnemy::FindOwnParts() {
    agent = object().GetComponent<Zarno::NavMeshAgent>();
    animator = object().GetComponent<Zarno::Animator>();
}

// Asks for a factor from the chosen difficulty and the remote percentage, then uses it twice: to
// scale the agent's acceleration and to decide with a random roll whether the monster stays.
// Without a data manager no level is chosen and the percentage is 100.
bool ZarnoEnemy::RollDifficulty() {
    std::optional<DifficultyLevel> chosen;
    int remotePercent = 100;
    if (const ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) {
        chosen = data->Difficulty();
        remotePercent = RemoteDifficultyPercent(engine());
    }
    const float factor = EnemyDifficultyFactor(chosen, remotePercent);
    const int roll = engine().random().Range(1, 100);
    // Scales the authored value, not the current one, so the factor is never applied on top of
    // itself. An authored 8 with a factor of 0.5 gives 4.
    if (Zarno::NavMeshAgent* a = agent.Get()) a->acceleration = factor * originalAccelration;
    Zarno::Log::Info("name=", object().name(), ", Rand = ", roll, ", Difficulty=", factor * 100.0f);
    if (EnemyStaysAfterRoll(factor, roll)) return true;
    engine().Destroy(&object());
    return false;
}

void ZarnoEnemy::OnPlayerChanged() {
    Player = engine().FindFirst<ZarnoPlayer>();
}

// ----- the machine -----

void ZarnoEnemy::OnFrame() {
    // Outside play no handler runs, so status, destination and clip stay as the last frame or
    // event left them.
    if (!LevelPlayState::Playing(engine())) return;
    const ZarnoPlayer* player = Player.Get();
    if (player == nullptr) return;  // the level hands every monster its ball (OnPlayerChanged)
    const Vec3 ball = player->object().position();
    const bool ballFrozen = player->status == ZarnoPlayer::Status::FREEZE;
    // One handler runs per frame; a status it sets is acted on from the next frame.
    switch (status) {
        case Status::STAY:
            Stay(ball, ballFrozen);
            break;
        case Status::GOOUT:
            GoOut(ball, ballFrozen);
            break;
        case Status::GOBACK:
            GoBack(ball, ballFrozen);
            break;
        case Status::DISTRACT:
            RunAnimation(ANIMATION_DISTRACT, 0.0f, true);
            break;
        case Status::DIE:
            // Asked for every frame until the removal. The death puff's routine writes
            // ANIMATION_DIE over it after the frame step, so the two writes depend on that order.
            RunAnimation(ANIMATION_IDLE, 0.0f, true);
            break;
    }
}

// Waiting at home: the ball is faced even while frozen, and chasing takes precedence over
// shooting. With runRange 10 and shootRange 15, a ball at 9 m is chased and one at 12 m is shot at
// if this is a shooter.
void ZarnoEnemy::Stay(const Vec3& ball, bool ballFrozen) {
    FaceBall(ball);
    if (ballFrozen) {
        RunAnimation(ANIMATION_IDLE, 0.0f, true);
        return;
    }
    const float d = glm::distance(object().position(), ball);
    if (d < runRange) {
        RunTo(ball);
        status = Status::GOOUT;
        return;
    }
    // With a last shot at 10 s and an interval of 3 s, the next one is asked for just after 13 s.
    if (isShoot && d < shootRange && Now() > static_cast<double>(lastShootTime) + shootInterval) {
        // The shot leaves from the shoot clip's event (OnShootObject).
        object().LookAt(ball);
        // The interval counts from this request and not from the clip event that launches the
        // projectile, so a later event does not stretch it.
        lastShootTime = static_cast<float>(Now());
        RunAnimation(ANIMATION_SHOOT, 0.0f, true);
        return;
    }
    RunAnimation(ANIMATION_IDLE, 0.0f, true);
}

// Chasing: an attack is tried before the leash is checked, so a monster beyond runRange from home
// may still strike a ball within reach. If Attack returns false, the chase goes on as if no attack
// had been due.
void ZarnoEnemy::GoOut(const Vec3& ball, bool ballFrozen) {
    const Vec3 at = object().position();
    // Asked for again every frame until the clip's OnAttackFinished moves lastAttack.
    if (glm::distance(at, ball) < attackRange && readyForAttack() && !ballFrozen && Attack(ball)) return;
    // The leash is measured from home to the monster, not to the ball. With runRange 10, a monster
    // 10.5 m from home turns back even if the ball is near.
    if (glm::distance(startPosition, at) > runRange || ballFrozen) {
        RunTo(startPosition);
        status = Status::GOBACK;
        return;
    }
    RunTo(ball);
}

// Walking home: arrival is tested first and counts from attackRange away, so with 5 m the monster
// settles 4.9 m from its start position and need not reach the exact point. An attack on the way
// puts it back into the chase.
void ZarnoEnemy::GoBack(const Vec3& ball, bool ballFrozen) {
    const Vec3 at = object().position();
    if (glm::distance(startPosition, at) < attackRange) {
        RunAnimation(ANIMATION_IDLE, 0.0f, true);
        status = Status::STAY;
        return;
    }
    if (ballFrozen) {
        // Repeated every frame while the ball is frozen, which also puts the run clip back if an
        // attack clip was asked for before.
        RunTo(startPosition);
        return;
    }
    if (glm::distance(at, ball) < attackRange && readyForAttack() && Attack(ball)) {
        status = Status::GOOUT;
        return;
    }
    // Walking home goes on by itself, but an agent switched off and on again (a freeze or a float on
    // the way) has forgotten where it was going.
    if (const Zarno::NavMeshAgent* a = agent.Get(); a != nullptr && a->isOnNavMesh() && !a->hasDestination())
        setAgentDestination(startPosition);
}

// A high ball is replaced by a point at the monster's own height, so the body does not tip
// backwards. For a monster at height 0, a ball at 1.5 is looked at as if at 0, and one at 0.8 is
// looked at directly.
void ZarnoEnemy::FaceBall(const Vec3& ball) {
    const Vec3 at = object().position();
    if (ball.y > at.y + kHighBall)
        object().LookAt(Vec3(ball.x, at.y, ball.z));
    else
        object().LookAt(ball);
}

std::optional<int> ZarnoEnemy::AttackChoice(const Vec3& ball) {
    // Comes before the empty-list test, so a keeper can jump at a high ball even without attack
    // ids.
    if (isKeeper && ball.y > object().position().y + kHighBall) return ANIMATION_JUMP;
    if (attackAnimations.empty()) {
        if (!noAttackLogged_) {
            noAttackLogged_ = true;
            Zarno::Log::Warning("ZarnoEnemy on '", object().Path(),
                                "': no attackAnimations, so the monster chases but never attacks");
        }
        return std::nullopt;
    }
    return randIntFromArray(attackAnimations);
}

// The clip is chosen before anything is changed, so a false result leaves agent and animator
// untouched. On success the agent keeps moving towards the ball at attackSpeed while the clip is
// asked for.
bool ZarnoEnemy::Attack(const Vec3& ball) {
    const std::optional<int> clip = AttackChoice(ball);
    if (!clip) return false;
    setAgentDestination(ball);
    RunAnimation(*clip, attackSpeed, false);
    return true;
}

void ZarnoEnemy::RunTo(const Vec3& position) {
    setAgentDestination(position);
    RunAnimation(ANIMATION_RUN, runSpeed, false);
}

// The wait runs from the end of the last attack: finished at 12 s with an interval of 1 s, the
// next may start just after 13 s. As lastAttack begins at 0, the first attack waits for game time
// to pass attackInterval as well.
bool ZarnoEnemy::readyForAttack() const {
    return Now() > static_cast<double>(lastAttack) + static_cast<double>(attackInterval);
}

int ZarnoEnemy::randIntFromArray(const std::vector<int>& arr) {
    if (arr.empty()) return ANIMATION_IDLE;
    // The index stays inside the list because Range leaves out its upper bound for integers: three
    // elements give 0, 1 or 2.
    return arr[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(arr.size())))];
}

double ZarnoEnemy::Now() const {
    return engine().time().GameTime();
}

// ----- agent and animator -----

void ZarnoEnemy::RunAnimation(int animation_id, float speed, bool isStopped) {
    if (Zarno::NavMeshAgent* a = agent.Get()) {
        a->speed = speed;
        // With the agent's turning and placing switched off, the LookAt calls of a waiting monster
        // are not overruled by the agent.
        a->updateRotation = !isStopped;
        a->updatePosition = !isStopped;
        // The stop flag is written just while the agent is on the mesh; speed and the two update
        // switches are set regardless.
        if (a->isOnNavMesh()) a->isStopped = isStopped;
    }
    if (Zarno::Animator* anim = animator.Get()) anim->SetParameter(animation_id);
}

void ZarnoEnemy::setAgentDestination(const Vec3& position) {
    Zarno::NavMeshAgent* a = agent.Get();
    if (a == nullptr) return;
    // A distracted monster is sent where the distraction is at once (the agent itself still refuses a
    // point while it is off the mesh).
    if (status == Status::DISTRACT) a->SetDestination(position);
    Vec3 target = position;
    const Zarno::GameObject* left = GoalLeft.Get();
    const Zarno::GameObject* right = GoalRight.Get();
    const ZarnoPlayer* player = Player.Get();
    // A keeper's requests are redirected unless they ask for home. Without the start position
    // test, a keeper told to walk back would be sent to its guarding point instead.
    if (isKeeper && left != nullptr && right != nullptr && player != nullptr &&
        glm::distance(position, startPosition) >= kSamePoint) {
        const Vec3 ball = player->object().position();
        // A ball within runRange of either marker is attacked directly, without holding the
        // guarding point.
        if (glm::distance(ball, left->position()) < runRange ||
            glm::distance(ball, right->position()) < runRange) {
            if (a->isOnNavMesh()) a->SetDestination(ball);
            return;
        }
        // Between the ball and the goal.
        target = (ball + left->position() + right->position()) / 3.0f;
    }
    // For a keeper with the ball at (0, 0, 30) and markers at (-3, 0, 0) and (3, 0, 0), the target
    // is their average, (0, 0, 10), a third of the way out. Others get the position as passed.
    if (a->isOnNavMesh()) a->SetDestination(target);
}

void ZarnoEnemy::OnAnimationMotion() {
    const Zarno::NavMeshAgent* a = agent.Get();
    // Leaving early keeps the object where it is; copying the position of a disabled agent would
    // undo placement done by other code.
    if (a == nullptr || !a->IsActiveAndEnabled() || !a->isOnNavMesh()) return;
    object().SetPosition(a->nextPosition());
}

int ZarnoEnemy::getCurrentAnimationId() const {
    const Zarno::Animator* anim = animator.Get();
    return anim != nullptr ? anim->GetInteger(anim->DrivingParameter()) : 0;
}

void ZarnoEnemy::SetIdle() {
    RunAnimation(ANIMATION_IDLE, 0.0f, false);
    status = Status::STAY;
}

// ----- attacks, health and death -----

void ZarnoEnemy::UpdateHealthBar() {
    Zarno::Slider* slider = healthSlider.Get();
    // The slider is optional, and a count of zero or less would make the division below
    // meaningless.
    if (slider == nullptr || attackCount <= 0) return;
    // Both sides are cast because integer division would drop the fraction: one of three attacks
    // finished gives 2/3, about 0.67.
    slider->SetValue(static_cast<float>(attackCount - attackFinised) / static_cast<float>(attackCount));
}

void ZarnoEnemy::OnAttackFinished() {
    attackFinised += 1;
    Zarno::Log::Info("OnAttackFinished attackFinised=", attackFinised);
    // This moves the clock readyForAttack tests, which ends the repeated attack requests of GoOut
    // until the interval has passed.
    lastAttack = static_cast<float>(Now());
    UpdateHealthBar();
    // Equality, not a lower bound, so attacks finishing after the fatal one start no second
    // removal routine. With a count of 3 the third call sets DIE, and the object is destroyed two
    // seconds later.
    if (attackFinised == attackCount) {
        status = Status::DIE;
        StartRoutine(WaitAndDestory(kDeathDelay));
    }
}

// The object lives on through the delay, which lets the death puff see the DIE status and detach
// before its owner disappears.
Zarno::Routine ZarnoEnemy::WaitAndDestory(float delay) {
    co_await Zarno::WaitSeconds{delay};
    engine().Destroy(&object());
}

// ----- variants -----

void ZarnoEnemy::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    if (!isDistract || distractTag.empty()) return;
    const Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr || !other->CompareTag(distractTag)) return;
    // Set before the destination call, because setAgentDestination checks for DISTRACT.
    status = Status::DISTRACT;
    setAgentDestination(other->position());
}

void ZarnoEnemy::OnShootObject() {
    const Zarno::GameObject* from = shootFrom.Get();
    if (from == nullptr || shootObject.IsEmpty()) {
        if (!noShotLogged_) {
            noShotLogged_ = true;
            Zarno::Log::Warning("ZarnoEnemy on '", object().Path(),
                                "': the shoot clip fired without a shootFrom and a shootObject; no shot");
        }
        return;
    }
    Zarno::GameObject* shot = engine().Instantiate(shootObject);
    if (shot == nullptr) return;  // logged by the engine
    const Vec3 forward = from->forward();
    // Placed before the body is looked up, so a projectile without one still appears at the launch
    // point, facing forward.
    shot->SetPositionAndRotation(from->position(), Zarno::LookRotation(forward));
    auto* body = shot->GetComponent<Zarno::RigidBody>();
    if (body == nullptr) {
        Zarno::Log::Warning("ZarnoEnemy on '", object().Path(), "': projectile '", shootObject.path,
                            "' has no rigid body and stays where it is made");
        return;
    }
    // Force mode: the push is shootForce × one physics step ÷ mass.
    body->AddForce(glm::normalize(forward) * shootForce, Zarno::ForceMode::Force);
}

// ----- sounds -----

void ZarnoEnemy::PlaySound(const Zarno::AssetRef& clip) {
    Zarno::AudioSource* source = audioSource.Get();
    // A missing source or an empty clip simply makes no sound, so the hooks need no checks of
    // their own.
    if (source != nullptr && !clip.IsEmpty()) source->PlayOneShot(clip);
}

void ZarnoEnemy::OnAttackSound() {
    if (animator.Get() == nullptr) return;
    // The sound follows the animation parameter as last written. Jump, shoot and other ids fall to
    // the default and stay silent here.
    switch (getCurrentAnimationId()) {
        case ANIMATION_ATTACK_A:
            PlaySound(attack3Sound);
            break;
        case ANIMATION_ATTACK_B:
            PlaySound(attack4Sound);
            break;
        case ANIMATION_ATTACK_C:
            PlaySound(attack5Sound);
            break;
        default:
            break;
    }
}

void ZarnoEnemy::OnIdleSound() {
    PlaySound(idleSound);
}

void ZarnoEnemy::OnRunSound() {
    PlaySound(runSound);
}

void ZarnoEnemy::OnShootSound() {
    PlaySound(shootSound);
}

void ZarnoEnemy::OnDistractSound() {
    PlaySound(distractSound);
}

// ----- registration -----

void ZarnoEnemy::Register(Zarno::ComponentFactory& factory) {
    // The strings are the names by which files set fields and clip events call handlers, so they
    // must stay as spelled, odd spellings included, even if a member is renamed. RuntimeState and
    // AtLeast qualify the field just before them; moving a line apart from its field changes which
    // one is meant.
    factory.Register<ZarnoEnemy>("ZarnoEnemy")
        .Field("Player", &ZarnoEnemy::Player)
        .RuntimeState()
        .Field("agent", &ZarnoEnemy::agent)
        .RuntimeState()
        .Field("audioSource", &ZarnoEnemy::audioSource)
        .RuntimeState()
        .Field("animator", &ZarnoEnemy::animator)
        .RuntimeState()
        .Field("attackRange", &ZarnoEnemy::attackRange)
        .Field("runRange", &ZarnoEnemy::runRange)
        .Field("shootRange", &ZarnoEnemy::shootRange)
        .Field("attackForce", &ZarnoEnemy::attackForce)
        .Field("attackCount", &ZarnoEnemy::attackCount)
        .Field("runSpeed", &ZarnoEnemy::runSpeed)
        .Field("attackSpeed", &ZarnoEnemy::attackSpeed)
        .Field("attackInterval", &ZarnoEnemy::attackInterval)
        .Field("isKeeper", &ZarnoEnemy::isKeeper)
        .Field("GoalLeft", &ZarnoEnemy::GoalLeft)
        .Field("GoalRight", &ZarnoEnemy::GoalRight)
        .Field("isShoot", &ZarnoEnemy::isShoot)
        .Field("shootObject", &ZarnoEnemy::shootObject)
        .Field("shootFrom", &ZarnoEnemy::shootFrom)
        .Field("shootForce", &ZarnoEnemy::shootForce)
        .Field("shootInterval", &ZarnoEnemy::shootInterval)
        .Field("lastShootTime", &ZarnoEnemy::lastShootTime)
        .RuntimeState()
        .Field("isDistract", &ZarnoEnemy::isDistract)
        .Field("distractTag", &ZarnoEnemy::distractTag)
        .Field("idleSound", &ZarnoEnemy::idleSound)
        .Field("runSound", &ZarnoEnemy::runSound)
        .Field("attack3Sound", &ZarnoEnemy::attack3Sound)
        .Field("attack4Sound", &ZarnoEnemy::attack4Sound)
        .Field("attack5Sound", &ZarnoEnemy::attack5Sound)
        .Field("shootSound", &ZarnoEnemy::shootSound)
        .Field("distractSound", &ZarnoEnemy::distractSound)
        .Field("attackAnimations", &ZarnoEnemy::attackAnimations)
        .AtLeast(1)
        .Field("lastAttack", &ZarnoEnemy::lastAttack)
        .RuntimeState()
        .Field("attackFinised", &ZarnoEnemy::attackFinised)
        .RuntimeState()
        .Field("startPosition", &ZarnoEnemy::startPosition)
        .RuntimeState()
        .Field("status", &ZarnoEnemy::status)
        .RuntimeState()
        .Field("healthSlider", &ZarnoEnemy::healthSlider)
        .RuntimeState()
        .Field("isScaled", &ZarnoEnemy::isScaled)
        .RuntimeState()
        .Field("isFloating", &ZarnoEnemy::isFloating)
        .RuntimeState()
        .Field("isFreezed", &ZarnoEnemy::isFreezed)
        .RuntimeState()
        .Field("originalAnimatorSpeed", &ZarnoEnemy::originalAnimatorSpeed)
        .RuntimeState()
        .Field("originalAccelration", &ZarnoEnemy::originalAccelration)
        .RuntimeState()
        .Handler("OnPlayerChanged", &ZarnoEnemy::OnPlayerChanged)
        .Handler("SetIdle", &ZarnoEnemy::SetIdle)
        .Handler("Freeze", &ZarnoEnemy::Freeze)
        .Handler("UnFreeze", &ZarnoEnemy::UnFreeze)
        .Handler("OnFreezed", &ZarnoEnemy::OnFreezed)
        .Handler("OnAttackFinished", &ZarnoEnemy::OnAttackFinished)
        .Handler("OnShootObject", &ZarnoEnemy::OnShootObject)
        .Handler("OnAttackSound", &ZarnoEnemy::OnAttackSound)
        .Handler("OnIdleSound", &ZarnoEnemy::OnIdleSound)
        .Handler("OnRunSound", &ZarnoEnemy::OnRunSound)
        .Handler("OnShootSound", &ZarnoEnemy::OnShootSound)
        .Handler("OnDistractSound", &ZarnoEnemy::OnDistractSound)
        .Handler("RagdollOn", &ZarnoEnemy::RagdollOn);
}

}  // namespace Fendrik
