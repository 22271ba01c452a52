/*
 * Builds a wall at load from one list of points, feeding the same list to an edge collider and a
 * line renderer so that the shape and the picture agree.
 */
#include "game/elements/wall_tube.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace game {

void WallTube::Describe(engine::Type<WallTube>& type) {
    type.Field("points", &WallTube::points)
        .Field("width", &WallTube::width)
        .Field("colorGradient", &WallTube::colorGradient);
}
ENGINE_TYPE(WallTube)

void WallTube::Awake() {
    constexpr std::size_t kSegmentPoints = 2;
    // One point makes no segment, so nothing is added to the object.
    if (points.size() < kSegmentPoints) return;
    auto* edge = object().GetComponent<engine::EdgeCollider2D>();
    if (!edge) edge = &object().AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(points);
    auto* tube = object().GetComponent<engine::LineRenderer>();
    if (!tube) tube = &object().AddComponent<engine::LineRenderer>();
    // The points are local, so the line must be drawn in the object's own space.
    tube->useWorldSpace = false;
    tube->widthMultiplier = width;
    tube->colorGradient = colorGradient;
    // A renderer already on the object may hold points of its own.
    tube->positions.clear();
    for (const engine::vec2 p : points)
        tube->positions.emplace_back(p, 0.0f);
}

} // namespace game
