/*
 * Handles gems that burn one by one but are collected as a group. A gem records neighbours on
 * collision and polls their tags in Update, so fire passes along a pile; the first burning gem
 * also bars its group from collection. Collecting any gem goes through its GemCollection, which
 * starts a flight per gem and counts arrivals before raising the win or lose check.
 * GemCollection::Start must run first, since it links the gems to the group and counts them.
 */
#include "game/elements/puzzle/gem.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kGemFire = "GemFire";
constexpr float kTouchMargin = 0.025f;
constexpr float kFlightBase = 0.2f;
constexpr float kFlightStep = 0.02f;
constexpr float kLaserEffectSeconds = 0.8f;
} // namespace

void Gem::Describe(engine::Type<Gem>& type) {
    type.Field("col", &Gem::col).Field("isSoundGem", &Gem::isSoundGem).Field("_layer", &Gem::_layer);
}
ENGINE_TYPE(Gem, ElementLevel)

void Gem::Collection(engine::Transform& transformCollect, bool isWinCollected) {
    if (!GameManager::IsPlaying()) return;
    if (GemCollection* group = gemCollection.Get()) group->CollectionAllGem(transformCollect, isWinCollected);
}

bool Gem::IsBurnt() const { return object().CompareTag(kGemFire); }

void Gem::GemBurn() {
    // The tag is the burnt state itself, so a second call does nothing and neighbours can read it
    // from outside.
    if (IsBurnt()) return;
    object().SetLayer(element_layers::kGemFire);
    object().SetTag(kGemFire);
    GemCollection* group = gemCollection.Get();
    if (group) {
        // One burning gem marks the whole group, though only its own meshes get the burnt
        // material.
        group->isGemBurn = true;
        if (group->GemBurnMaterial)
            for (engine::MeshRenderer* mesh : object().GetComponentsInChildren<engine::MeshRenderer>(true))
                for (std::size_t i = 0; i < mesh->MaterialCount(); ++i)
                    mesh->SetMaterial(i, group->GemBurnMaterial);
    }
    Observer::CheckLosePuzzle.Raise(false);
}

void Gem::ForceBombCompleted() {
    object().SetActive(false);
    Observer::CheckLosePuzzle.Raise(false);
}

void Gem::CollisionLavaSeed2D(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    GemBurn();
}

void Gem::ExecuteLaserTrigger() {
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), kLaserEffectSeconds);
    object().SetActive(false);
    Observer::CheckLosePuzzle.Raise(false);
}

void Gem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // This comes before the burnt test, so a burnt sound gem still clinks against an unburnt one.
    // A burnt partner has lost the "Gem" tag and makes no clink.
    if (collision.gameObject().CompareTag("Gem") && isSoundGem) Observer::SoundGemCollisionItSelf.Raise();
    const engine::CircleCollider2D* own = col.Get();
    if (IsBurnt() || !own) return;
    const engine::vec3 p = transform().Position();
    std::vector<engine::Collider2D*> found;
    // The radius is scaled by x alone: 0.2 at scale 1.5 gives 0.3, and the margin makes it 0.325,
    // enough to find gems that just touch.
    const float radius = own->radius * transform().LossyScale().x + kTouchMargin;
    if (engine::Physics2D::OverlapCircleAll({p.x, p.y}, radius, found, _layer) == 0) return;
    // Contacts pile up from one collision to the next, and the same neighbour may be listed twice.
    // They are dropped only when the query finds something but not this gem's own collider.
    if (std::find(found.begin(), found.end(), own) == found.end()) _listLastCol.clear();
    bool fire = false;
    for (engine::Collider2D* c : found) {
        if (&c->object() == &object()) continue;
        _listLastCol.emplace_back(c);
        if (c->object().CompareTag(kGemFire)) fire = true;
    }
    if (fire) GemBurn();
}

void Gem::Update() {
    if (IsBurnt()) return;
    // A neighbour may catch fire long after the contact, so its tag is read again each frame. If A
    // burns, B sees A's tag, and C later sees B's.
    for (const engine::Handle<engine::Collider2D>& c : _listLastCol)
        if (const engine::Collider2D* neighbour = c.Get(); neighbour && neighbour->object().CompareTag(kGemFire)) {
            GemBurn();
            return;
        }
}

void GemCollection::Describe(engine::Type<GemCollection>& type) {
    type.Field("GemBurnMaterial", &GemCollection::GemBurnMaterial);
}
ENGINE_TYPE(GemCollection)

void GemCollection::Start() {
    isCollected = false;
    listGem.clear();
    countGem = 0;
    for (Gem* gem : object().GetComponentsInChildren<Gem>(true)) {
        gem->Init(*this);
        listGem.emplace_back(gem);
        // Inactive gems are linked and listed but not counted: five gems with two inactive give a
        // count of 3.
        if (gem->object().ActiveInHierarchy()) ++countGem;
    }
    isGemBurn = false;
}

void GemCollection::OnDisable() {
    // The completion callbacks hold a raw pointer to this group, so the flights are stopped when
    // it is disabled.
    for (const engine::Tween& flight : flights_)
        flight.Kill();
}

void GemCollection::CollectionAllGem(engine::Transform& transformCollect, bool isWinCollected) {
    if (!GameManager::IsPlaying() || isCollected || isGemBurn) return;
    // Set before the flights start, so touching another gem of the group cannot launch them again.
    isCollected = true;
    Observer::SoundSFXMovingCoin.Raise();
    arrived_ = 0;
    float running = 0;
    const engine::vec3 to = transformCollect.Position();
    for (const engine::Handle<Gem>& handle : listGem) {
        const GameManager* gm = GameManager::Instance();
        if (isGemBurn || (gm && gm->gameState == GameState::LoseGame)) break;
        Gem* gem = handle.Get();
        if (!gem) continue;
        // The flights start together but last longer one by one: 0.22 seconds for the first gem,
        // 0.24 for the second, 0.4 for the tenth.
        running += kFlightStep;
        if (engine::CircleCollider2D* c = gem->col.Get()) c->SetEnabled(false);
        // A handle lets the callback notice that the gem has gone; the arrival is counted either
        // way.
        engine::Handle<Gem> flying = gem;
        flights_.push_back(
            Tweens().Move(gem->transform(), to, running + kFlightBase).OnComplete([this, flying, isWinCollected] {
                if (Gem* g = flying.Get()) g->object().SetActive(false);
                Arrive(isWinCollected);
            }));
    }
    collectLimitedEventItemEvent.Raise(to);
}

void GemCollection::Arrive(bool isWinCollected) {
    // Testing for equality lets the check be raised once, at the arrival that reaches the count,
    // and not again for later ones.
    if (++arrived_ != countGem) return;
    if (isWinCollected)
        Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::CollectCoin, false);
    else
        Observer::CheckLosePuzzle.Raise(false);
}

} // namespace game
