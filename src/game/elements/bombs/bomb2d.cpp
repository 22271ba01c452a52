/*
 * Runs a bomb from its trigger to its blast. Touches, spikes and lasers lead to Exploding and from
 * there to Explode, which ignores a bomb already marked as exploded, swells it and then runs
 * Blast, the callback and the switch-off in that order. Blast works in two passes: at once over
 * the 2D colliders in reach, converting or pushing them, and a moment later over the 3D colliders.
 * A TNT bomb takes the same path but reports to its group's controller after the blast.
 */
#include "game/elements/bombs/bomb2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/body_lookup.h"
#include "game/elements/bombs/bomb_tnt_controller.h"
#include "game/elements/bombs/force_bomb.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/haptics/vibration_controller.h"
#include "game/state/observer.h"

#include <algorithm>
#include <vector>

namespace game {

void Bomb2D::Describe(engine::Type<Bomb2D>& type) {
    type.Field("radiusDestroy", &Bomb2D::radiusDestroy)
        .Field("force", &Bomb2D::force)
        .Field("bombLook", &Bomb2D::bombLook)
        .Field("center", &Bomb2D::center)
        .Field("layerBlockBomb", &Bomb2D::layerBlockBomb);
}
ENGINE_TYPE(Bomb2D, CircleObject)

void BombTNT::Describe(engine::Type<BombTNT>& type) { type.Field("fireBomb", &BombTNT::fireBomb); }
ENGINE_TYPE(BombTNT, Bomb2D)

namespace {
constexpr engine::Color kArmed{0.156f, 0.156f, 0.156f, 1};
constexpr engine::Color kLit{0.784f, 0.196f, 0.196f, 1};
constexpr float kRedden = 1.0f;
constexpr float kSwell = 0.15f;
constexpr float kSwellBy = 0.2f;
constexpr float kEffectSeconds = 3.0f;
// The conversions of the flat pass add their 3D colliders after the same delay and were started first.
constexpr float kThrowDelay = 0.01f;
constexpr float kRayShortBy = 0.1f;
constexpr const char* kBigRock = "BigRock";
} // namespace

void Bomb2D::Start() {
    if (auto* look = bombLook.Get()) look->SetColor(kArmed);
}

// Replaces the base Start without calling it, so a TNT bomb's picture is not tinted dark.
void BombTNT::Start() {
    if (auto* fuse = fireBomb.Get()) fuse->SetActive(false);
}

void Bomb2D::OnDestroy() {
    _sequence.Kill();
    _sequence1.Kill();
    throw3D_.Kill();
}

engine::vec3 Bomb2D::Centre() const {
    const engine::Transform* c = center.Get();
    return c ? c->Position() : transform().Position();
}

void Bomb2D::OnTriggerEnter2D(engine::Collider2D& other) {
    CircleObject::OnTriggerEnter2D(other);
    if (other.object().GetComponent<IBombed>()) Exploding(nullptr);
}

void Bomb2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject().GetComponent<IBombed>()) Exploding(nullptr);
}

void Bomb2D::Exploding(std::function<void()> callBack) { Explode(std::move(callBack), true); }

void Bomb2D::Explode(std::function<void()> callBack, bool tint) {
    if (_isExploded) return;
    if (auto* look = bombLook.Get(); look && tint) _sequence1 = Tweens().Color(*look, kLit, kRedden);
    // Marked before the swell, not at the blast, so a second touch during those 0.15 seconds is
    // ignored. The group's check reads the same flag.
    _isExploded = true;
    // The swell adds 0.2 to each axis rather than multiplying: a bomb of scale 1 grows to 1.2, one
    // of 0.5 to 0.7.
    _sequence = Tweens()
                    .Scale(transform(), transform().LocalScale() + engine::vec3(kSwellBy), kSwell)
                    .OnComplete([this, callBack = std::move(callBack)] {
                        Observer::BombExplosion.Raise();
                        if (auto* haptics = VibrationController::Instance()) haptics->HapticMedium();
                        SpawnEffectInLevel(VisualEffectType::Explosion, transform().Position(), kEffectSeconds);
                        Blast();
                        if (callBack) callBack();
                        object().SetActive(false);
                    });
}

void Bomb2D::Blast() {
    const engine::vec3 origin = Centre();
    const engine::vec2 flatOrigin(origin);
    std::vector<engine::Collider2D*> inReach;
    engine::Physics2D::OverlapCircleAll(flatOrigin, radiusDestroy, inReach);
    std::vector<Element*> converted;
    std::vector<engine::RaycastHit2D> hits;
    for (engine::Collider2D* hit : inReach) {
        if (!hit || !hit->Enabled()) continue;
        auto* bombed = OnBodyOrSelf<IBombed>(*hit);
        // The bomb's own collider can lie in the circle too; without this check the bomb would act
        // on itself.
        if (!bombed || bombed == static_cast<IBombed*>(this)) continue;
        engine::Object& target = hit->object();
        const engine::vec2 toTarget = engine::vec2(target.transform().Position()) - flatOrigin;
        const float distance = glm::length(toTarget);
        bool blocked = false;
        // The ray stops 0.1 short of the target's position: for a target 2 units away it is 1.9
        // long. Within 0.1 there is no ray and the target counts as unblocked.
        if (distance > kRayShortBy) {
            engine::Physics2D::RaycastAll(flatOrigin, toTarget / distance, hits, distance - kRayShortBy,
                                          layerBlockBomb);
            // A big rock that only big rocks stand before is shattered outright.
            if (target.CompareTag(kBigRock) && !hits.empty() &&
                std::ranges::all_of(hits, [](const engine::RaycastHit2D& h) {
                    return h.collider && h.collider->object().CompareTag(kBigRock);
                })) {
                target.SetActive(false);
                continue;
            }
            // Triggers do not shield, and neither does the target's own collider, which the ray
            // may cross before its end.
            blocked = std::ranges::any_of(hits, [&](const engine::RaycastHit2D& h) {
                return h.collider && !h.collider->isTrigger && &h.collider->object() != &target;
            });
        }
        const bool converting = bombed->EnableChangeToPhysic3D();
        engine::Rigidbody2D* body = hit->AttachedRigidbody();
        // A target exactly at the centre has no direction; the zero vector avoids a division by
        // zero.
        const engine::vec2 direction = distance > 0 ? toTarget / distance : engine::vec2(0);
        // An element that can convert does so only in plain view; behind cover it stays in 2D and
        // is just pushed.
        if (converting && !blocked) {
            ForceBomb::ChangeElementToPhysic3D(*hit, converted);
        } else if (converting) {
            if (body) body->AddForce(direction * force);
        } else if (!blocked) {
            // Another bomb is pushed but not told here, since Bomb2D answers ForceBombCompleted by
            // exploding.
            const bool isBomb = target.GetComponent<Bomb2D>() != nullptr;
            engine::Handle<engine::Object> told = &target;
            ForceBomb::ForceBombNormal2D(*hit, origin, force, [bombed, isBomb, told] {
                if (!isBomb && told.Get()) bombed->ForceBombCompleted();
            });
        } else if (body) {
            body->AddForce(direction * force);
        }
    }
    // The deep pass belongs to the level, not the bomb: the bomb is switched off right after this.
    engine::Transform* root = CurrentLevelRoot();
    engine::Component& owner = root ? static_cast<engine::Component&>(*root) : static_cast<engine::Component&>(*this);
    const float radius = radiusDestroy;
    const float strength = force;
    // Captures plain values instead of the bomb, as it normally runs on the level's timer after
    // the bomb is switched off. The tween is kept so that OnDestroy can still cancel it.
    throw3D_ = owner.Timers().After(kThrowDelay, [origin, radius, strength] {
        std::vector<engine::Collider*> thrown;
        engine::Physics::OverlapSphere(origin, radius, thrown);
        // Handles, because a ForceBombCompleted reaction may destroy a collider later in the list;
        // its handle then yields null and is skipped.
        std::vector<engine::Handle<engine::Collider>> handles(thrown.begin(), thrown.end());
        for (const engine::Handle<engine::Collider>& h : handles) {
            engine::Collider* c = h.Get();
            if (!c) continue;
            auto* bombed = c->object().GetComponent<IBombed>();
            if (!bombed) continue;
            ForceBomb::ForceBombNormal3D(*c, origin, strength, [bombed] { bombed->ForceBombCompleted(); });
        }
    });
}

void BombTNT::Exploding(std::function<void()>) {
    // Looked up now but held as a handle, since the callback runs only after the swell and the
    // group may be gone by then.
    engine::Handle<BombTNTController> group = GetComponentInParent<BombTNTController>(true);
    Explode(
        [group] {
            if (auto* g = group.Get()) g->CheckForDestroy();
        },
        false);
}

void BombTNT::TriggerByDetonator() {
    if (auto* fuse = fireBomb.Get()) fuse->SetActive(true);
    constexpr float kFuse = 0.15f;
    // Unscaled, so slowed game time does not stretch the fuse. At normal speed the blast follows
    // about 0.3 seconds after the press: 0.15 of fuse, then 0.15 of swell.
    fuse_ = Timers().After(kFuse, [this] { Exploding(nullptr); }).SetUnscaled();
}

void BombTNT::CollisionLavaSeed2D(LavaSeed2D&) { Exploding(nullptr); }

} // namespace game
