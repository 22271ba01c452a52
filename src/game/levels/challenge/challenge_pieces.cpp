/*
 * Drives the lipsticks, bombs and holder of a challenge stage from their contacts. Touching the
 * "Holder" trigger sends a piece into 3D and then settles its fate: a lipstick is achieved or
 * lost, a bomb explodes. Results leave through ChallengeObserver events, and the holder's label
 * listens to one of them. A bomb blasts in two passes, first over the flat colliders and a frame
 * later over the 3D ones, because the first pass creates bodies that the second one pushes.
 */
#include "game/levels/challenge/challenge_pieces.h"

#include "engine/content/type.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/haptics/vibration.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/levels/challenge/level_challenge_lipstick.h"
#include "game/state/observer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

namespace game {

namespace {

/// A piece's effects play in the level's space.
void SpawnInLevel(const engine::Component& piece, VisualEffectType type, float scale, float seconds) {
    auto* effects = VisualEffectsController::Instance();
    auto* level = piece.GetComponentInParent<LevelChallengeLipstick>(true);
    if (!effects || !level) return;
    // The offset from the level's origin: a piece at (5, 3) in a level at (2, 1) gets its effect
    // at (3, 2).
    const engine::vec3 at = piece.transform().Position() - level->transform().Position();
    effects->SpawnEffect(type, at, &level->transform(), engine::vec3(scale), true, seconds);
}

/// The 3D stand-in for a lipstick's flat box.
constexpr engine::vec3 kBodySize{0.5f, 1.3f, 0.5f};

} // namespace

void ChallengeObject::Describe(engine::Type<ChallengeObject>&) {}
ENGINE_TYPE(ChallengeObject)

void ChallengeObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Holder")) ChangeTo3D();
}

// The motion is read before the flat body is destroyed and travels into the timer by value, since
// the body is gone when the timer runs.
void ChallengeObject::ChangeTo3D() {
    if (changedTo3D_) return;
    changedTo3D_ = true;
    engine::vec2 velocity{0};
    float spin = 0;
    if (auto* body = object().GetComponent<engine::Rigidbody2D>()) {
        velocity = body->Velocity();
        spin = body->AngularVelocity();
        body->Destroy();
    }
    // The search also returns colliders of child objects; only those on this very object are
    // removed.
    for (engine::Collider2D* flat : object().GetComponentsInChildren<engine::Collider2D>(true))
        if (&flat->object() == &object()) flat->Destroy();
    // Waits a frame so that the flat body and colliders are out of the way before their 3D
    // counterparts are added.
    Timers().After(0, [this, velocity, spin] {
        auto& collider = object().AddComponent<engine::BoxCollider>();
        collider.size = kBodySize;
        auto& body = object().AddComponent<engine::Rigidbody>();
        body.SetContinuous(true);
        body.SetVelocity({velocity.x, velocity.y, 0});
        // The flat spin is in degrees and the 3D one in radians: 90 becomes about 1.57, applied to
        // both x and y so the piece tumbles out of the plane.
        const float radians = glm::radians(spin);
        body.SetAngularVelocity({radians, radians, 0});
    });
}

void ChallengeLipstick::Describe(engine::Type<ChallengeLipstick>& type) {
    type.Field("isActive", &ChallengeLipstick::isActive)
        .Field("activeMat", &ChallengeLipstick::activeMat)
        .Field("inactiveMat", &ChallengeLipstick::inactiveMat)
        .Field("rigid2D", &ChallengeLipstick::rigid2D);
}
ENGINE_TYPE(ChallengeLipstick, ChallengeObject)

void ChallengeLipstick::SetIsExpired(bool value) {
    const bool expires = value && !isExpired_;
    isExpired_ = value;
    if (expires) ChallengeObserver::OnLipstickExpired.Raise();
}

// Unlike SetIsExpired, this raises its events on every call with true; the caller has to check
// isAchieved_ first.
void ChallengeLipstick::SetIsAchieved(bool value) {
    isAchieved_ = value;
    if (!value) return;
    ChallengeObserver::OnLipstickAchieved.Raise();
    Observer::BallSuccess.Raise();
}

void ChallengeLipstick::SetActive(bool lit) {
    isActive = lit;
    for (engine::SpriteRenderer* look : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        look->color = lit ? activeMat : inactiveMat;
}

// Paints the look that matches the isActive loaded from the level's data.
void ChallengeLipstick::Start() { SetActive(isActive); }

// Continuous collision keeps a fast lipstick from passing through thin colliders between steps. A
// velocity of (3, 4) has length 5 and just switches it on.
void ChallengeLipstick::Update() {
    if (engine::Rigidbody2D* body = rigid2D.Get()) body->continuous = glm::length(body->Velocity()) >= kContinuousSpeed;
}

// The 3D change comes first and happens even for a lipstick already out of play; the check below
// stops only the scoring.
void ChallengeLipstick::OnTriggerEnter2D(engine::Collider2D& other) {
    ChallengeObject::OnTriggerEnter2D(other);
    if (!other.CompareTag("Holder") || isAchieved_ || isExpired_) return;
    if (isActive) {
        // Achieved is set before expired, so listeners to the first event still see a lipstick
        // that is not expired.
        SetIsAchieved(true);
    } else {
        SpawnInLevel(*this, VisualEffectType::SnowThaw, 1, 3);
        object().SetActive(false);
    }
    SetIsExpired(true);
}

// Runs for as long as the two touch, so several timers may be waiting for the same grey lipstick.
// The first to fire lights it and the others find it lit and stop.
void ChallengeLipstick::OnCollisionStay2D(const engine::Collision2D& collision) {
    engine::Object& other = collision.gameObject();
    if (!isActive || !other.CompareTag("ChallengeLipstick")) return;
    auto* grey = other.GetComponent<ChallengeLipstick>();
    if (!grey || grey->isActive) return;
    ChallengeObserver::OnTriggerGrayLipstick.Raise();
    // Held by handle because the grey lipstick may be gone when the delay ends.
    engine::Handle<ChallengeLipstick> target(grey);
    Timers().After(kLightDelay, [this, target] {
        ChallengeLipstick* lit = target.Get();
        if (!lit || lit->isActive) return;
        lit->isActive = true;
        // The flag belongs to the lipstick that gives the light: it shows the effect once, however
        // many others it lights.
        if (!isShowLightMix_) {
            isShowLightMix_ = true;
            SpawnInLevel(*lit, VisualEffectType::LightMix, 1, kLightMixSeconds);
        }
        lit->SetActive(true);
    });
}

void ChallengeBomb::Describe(engine::Type<ChallengeBomb>& type) {
    type.Field("radius", &ChallengeBomb::radius)
        .Field("force", &ChallengeBomb::force)
        .Field("center", &ChallengeBomb::center)
        .Field("layerBlockBomb", &ChallengeBomb::layerBlockBomb)
        .Field("look", &ChallengeBomb::look);
}
ENGINE_TYPE(ChallengeBomb, ChallengeObject)

void ChallengeBomb::Start() {
    if (engine::SpriteRenderer* picture = look.Get()) picture->color = engine::Color(0.156f, 0.156f, 0.156f, 1);
}

// The swell's completion uses this bomb, so it must not run after the bomb is destroyed.
void ChallengeBomb::OnDestroy() { _sequence.Kill(); }

engine::vec3 ChallengeBomb::Centre() const {
    const engine::Transform* at = center.Get();
    return at ? at->Position() : transform().Position();
}

void ChallengeBomb::OnTriggerEnter2D(engine::Collider2D& other) {
    ChallengeObject::OnTriggerEnter2D(other);
    if (other.CompareTag("Holder")) Explode();
}

void ChallengeBomb::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object& other = collision.gameObject();
    if (other.CompareTag("Bomb") || other.CompareTag("ChallengeLipstick") || other.CompareTag("BigRock")) Explode();
}

void ChallengeBomb::Explode() {
    if (isExploded_) return;
    isExploded_ = true;
    if (engine::SpriteRenderer* picture = look.Get())
        Tweens().Color(*picture, engine::Color(0.784f, 0.196f, 0.196f, 1), kRedSeconds);
    _sequence =
        Tweens().Scale(transform(), transform().LocalScale() + engine::vec3(kSwell), kSwellSeconds).OnComplete([this] {
            ChallengeObserver::OnBombExplode.Raise();
            if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Bomb);
            Vibration::VibratePop();
            SpawnInLevel(*this, VisualEffectType::Explosion, 1, 3);
            Blast2D();
            // Matches the one-frame wait in ChangeTo3D: the thrown lipsticks need their 3D
            // collider to be found and their body to be pushed.
            Timers().After(0, [this] { Blast3D(); });
        });
}

// Casts a ray from the bomb's centre that stops 0.1 short of the target: at a distance of 1.5 it
// is 1.4 long. A target within 0.1 counts as unshielded, which also keeps a zero vector from being
// normalized.
bool ChallengeBomb::Shielded(const engine::Component& target) const {
    const engine::vec2 from(Centre());
    const engine::vec2 to(target.transform().Position());
    const float distance = glm::length(to - from) - kShieldMargin;
    if (distance <= 0) return false;
    std::vector<engine::RaycastHit2D> hits;
    engine::Physics2D::RaycastAll(from, glm::normalize(to - from), hits, distance, layerBlockBomb);
    // Only something between shields: neither the bomb nor the target stands in its own way.
    const engine::Object& bomb = object();
    const engine::Object& reached = target.object();
    return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit2D& hit) {
        if (!hit.collider || hit.collider->IsTrigger()) return false;
        // A hit is credited to the object that owns the body, so a collider on a child of the bomb
        // or target is not taken for a wall.
        const engine::Rigidbody2D* body = hit.collider->AttachedRigidbody();
        const engine::Object& owner = body ? body->object() : hit.collider->object();
        return &owner != &bomb && &owner != &reached;
    });
}

// One lipstick may be found through several colliders; ChangeTo3D and SetIsExpired each act once,
// so it is still thrown and counted once. Big rocks break without a shield test.
void ChallengeBomb::Blast2D() {
    std::vector<engine::Collider2D*> reached;
    engine::Physics2D::OverlapCircleAll(engine::vec2(Centre()), radius, reached);
    for (engine::Collider2D* collider : reached) {
        engine::Object& other = collider->object();
        if (other.CompareTag("ChallengeLipstick")) {
            auto* lipstick = other.GetComponent<ChallengeLipstick>();
            if (!lipstick) continue;
            if (!Shielded(*lipstick)) {
                // Thrown out of the stage: it is out of play now, wherever it lands.
                lipstick->ChangeTo3D();
                lipstick->SetIsExpired(true);
            } else if (engine::Rigidbody2D* body = lipstick->rigid2D.Get()) {
                const engine::vec2 away = engine::vec2(lipstick->transform().Position()) - engine::vec2(Centre());
                // A lipstick exactly at the centre has no direction to be pushed in and is left
                // alone.
                if (glm::length(away) > 0) body->AddForce(glm::normalize(away) * force);
            }
        } else if (other.CompareTag("BigRock")) {
            SpawnInLevel(*collider, VisualEffectType::DestroyFood, kRockEffectScale, 3);
            other.SetActive(false);
        } else if (other.CompareTag("Holder") && !Shielded(*collider)) {
            if (auto* flow = GameManager::Instance()) flow->OnLoseChallenge(kHolderLosePopupDelay);
            other.SetActive(false);
        }
    }
}

// Finds lipsticks by their 3D colliders, so it also reaches those that turned 3D in the holder
// before the blast. They are expired even when they have no body to push.
void ChallengeBomb::Blast3D() {
    std::vector<engine::Collider*> reached;
    engine::Physics::OverlapSphere(Centre(), radius, reached);
    engine::Random& random = engine::Random::Main();
    for (engine::Collider* collider : reached) {
        if (!collider->CompareTag("ChallengeLipstick")) continue;
        auto* lipstick = collider->GetComponent<ChallengeLipstick>();
        if (!lipstick) continue;
        lipstick->SetIsExpired(true);
        auto* body = lipstick->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        const float a = random.Range(0.2f, 0.5f);
        const float b = random.Range(-3.0f, -1.0f);
        const float c = random.Range(2.0f, 4.0f);
        const float d = random.Range(0.2f, 0.3f);
        const engine::vec3 offset = lipstick->transform().Position() - Centre();
        const engine::vec3 u = glm::length(offset) < 0.00001f ? engine::vec3(0) : glm::normalize(offset);
        // The push always gains lift and a strong pull towards negative z. With u = (1, 0, 0), a =
        // 0.3, b = -2, c = 3, d = 0.25 and force 100, it is (25, 22.5, -150).
        body->AddForce(engine::vec3(u.x, u.y + a * c, u.z + b * c) * force * d);
    }
    object().SetActive(false);
}

void ChallengeLipstickHolder::Describe(engine::Type<ChallengeLipstickHolder>& type) {
    type.Field("percentText", &ChallengeLipstickHolder::percentText).Field("tick", &ChallengeLipstickHolder::tick);
}
ENGINE_TYPE(ChallengeLipstickHolder)

void ChallengeLipstickHolder::Start() {
    level_ = GetComponentInParent<LevelChallengeLipstick>(true);
    if (engine::Object* t = tick.Get()) t->SetActive(false);
    if (engine::Text* label = percentText.Get()) label->text = "0%";
    ChallengeObserver::OnLipstickAchieved.Subscribe(this, &ChallengeLipstickHolder::OnLipstickAchieved);
}

// The event is shared by the whole challenge and outlives this holder, so the subscription must
// end with it.
void ChallengeLipstickHolder::OnDestroy() {
    ChallengeObserver::OnLipstickAchieved.Unsubscribe(this, &ChallengeLipstickHolder::OnLipstickAchieved);
}

// Exactly 100 is still shown as "100%"; only a higher value brings the tick. At 105 the label
// keeps its last text for 0.3 seconds, then gives way to the tick. isFull_ keeps later deliveries
// from starting that swap again.
void ChallengeLipstickHolder::OnLipstickAchieved() {
    const LevelChallengeLipstick* level = level_.Get();
    if (!level) return;
    const int percent = level->GetProgressPercent();
    if (percent <= 100) {
        if (engine::Text* label = percentText.Get()) label->text = std::to_string(percent) + "%";
        return;
    }
    if (isFull_) return;
    isFull_ = true;
    Timers().After(kTickDelay, [this] {
        if (engine::Text* label = percentText.Get()) label->object().SetActive(false);
        if (engine::Object* t = tick.Get()) t->SetActive(true);
    });
}

} // namespace game
