/*
 * Casts a beam from the muzzle on every physics step, triggers what it meets and ends it at the
 * first solid blocker. The line and the impact effect are then placed from that same end point, so
 * the picture matches what was hit.
 */
#include "game/elements/lasers/laser.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/hazards.h"

#include <vector>

namespace game {

void Laser::Describe(engine::Type<Laser>& type) {
    type.Field("targetLayer", &Laser::targetLayer)
        .Field("blockLayer", &Laser::blockLayer)
        .Field("firePos", &Laser::firePos)
        .Field("laserLine", &Laser::laserLine)
        .Field("laserFx", &Laser::laserFx);
}
ENGINE_TYPE(Laser)

void Laser::Start() {
    // World space is needed because the beam's points are world positions. The two points set here
    // are also what UpdateBeam checks for before drawing.
    if (engine::LineRenderer* line = laserLine.Get(); line && firePos.Get()) {
        line->useWorldSpace = true;
        line->SetPositionCount(2);
        line->SetPosition(0, firePos->Position());
    }
    if (engine::Object* fx = laserFx.Get()) fx->SetActive(false);
    UpdateBeam();
}

void Laser::FixedUpdate() { UpdateBeam(); }

void Laser::UpdateBeam() {
    const engine::Transform* muzzle = firePos.Get();
    if (!muzzle) return;
    const engine::vec3 from = muzzle->Position();
    // The beam points from this object through the muzzle, so moving either one turns it.
    const engine::vec2 towards = engine::vec2(from - transform().Position());
    constexpr float kTooClose = 0.00001f;
    // Normalizing a zero vector would divide by zero. A zero direction skips the cast and leaves a
    // beam of no length.
    const engine::vec2 direction = glm::length(towards) < kTooClose ? engine::vec2(0) : glm::normalize(towards);
    engine::LineRenderer* line = laserLine.Get();
    if (line && line->PositionCount() == 2) line->SetPosition(0, from);
    // With nothing in the way the beam runs on out of the level.
    engine::vec3 end = from + engine::vec3(direction * kReach, 0);
    std::vector<engine::RaycastHit2D> hits;
    if (direction != engine::vec2(0))
        engine::Physics2D::BoxCastAll(engine::vec2(from), engine::vec2(kBeamWidth), 0, direction, hits, kReach,
                                      targetLayer);
    bool blocked = false;
    for (const engine::RaycastHit2D& hit : hits) {
        engine::Collider2D* collider = hit.collider;
        if (!collider) continue;
        engine::Object& reached = collider->object();
        // Layers are tested as bits: layer 3 is 1 << 3 = 8 in the mask. A trigger collider never
        // blocks, even on a blocking layer.
        if ((blockLayer & (1u << reached.Layer())) != 0 && !collider->isTrigger) {
            end = engine::vec3(hit.point, 0);
            blocked = true;
            // The order of the hits matters, since whatever is listed after the blocker is not
            // burnt. The blocker itself is not triggered either.
            break;
        }
        if (auto* burns = reached.GetComponent<ILaserTrigger>()) burns->ExecuteLaserTrigger();
    }
    if (engine::Object* fx = laserFx.Get()) {
        // The impact effect shows only where something stops the beam.
        fx->SetActive(blocked);
        if (blocked) fx->transform().SetPosition(end);
    }
    if (line && line->PositionCount() == 2) line->SetPosition(1, end);
}

} // namespace game
