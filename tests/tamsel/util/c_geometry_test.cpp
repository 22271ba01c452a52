/*
 * Checks rectangles, boxes, rays, integer bounds and mesh edges against results worked out by
 * hand. The order of cells, corners, planes and edges is part of what is tested, because results
 * are compared by index or as whole lists. Only the last test draws random numbers, and it seeds
 * the shared generator first so that its samples repeat.
 */
#include "engine/core/random.h"
#include "tamsel/util/c_geometry.h"

#include <gtest/gtest.h>

namespace {

namespace C = Tamsel::C;
using engine::Rect;
using engine::vec3;

TEST(CGeometry, RectanglesTestHalfOpenAndTouchingOnesIntersect) {
    // A rectangle does not contain its own copy, since the far corner at 10 falls outside the
    // half-open range from 0 to 10.
    EXPECT_FALSE(C::Contains(Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10}));
    EXPECT_TRUE(C::Contains(Rect{0, 0, 10, 10}, Rect{1, 1, 5, 5}));
    EXPECT_TRUE(C::Intersects({0, 0, 1, 1}, {1, 0, 1, 1}));
    EXPECT_FALSE(C::Intersects({0, 0, 1, 1}, {1.5f, 0, 1, 1}));
    // Rectangles that lie apart give a negative size: the start is the larger minimum, 2, and the
    // end the smaller maximum, 1. Callers have to look at the sign before using the result.
    EXPECT_EQ(C::GetIntersection({0, 0, 1, 1}, {2, 2, 1, 1}), (Rect{2, 2, -1, -1}));
    EXPECT_EQ(C::Encompass(Rect{0, 0, 1, 1}, engine::vec2(3, -2)), (Rect{0, -2, 3, 3}));
    EXPECT_EQ(C::Encompass(Rect{0, 0, 1, 1}, Rect{2, 2, 1, 1}), (Rect{0, 0, 3, 3}));
    EXPECT_EQ(C::Encompass(std::optional<Rect>{}, engine::vec2(4, 5)), (Rect{4, 5, 0, 0}));
    EXPECT_FALSE(C::Encompass(std::optional<Rect>{}, std::optional<Rect>{}).has_value());
    // Scaling keeps the centre: the width drops from 4 to 2, so x moves in by 1.
    EXPECT_EQ(C::Scale(Rect{0, 0, 4, 2}, 0.5f), (Rect{1, 0.5f, 2, 1}));
    EXPECT_EQ(C::InnerLerp(Rect{0, 0, 4, 2}, 0.5f, 2), engine::vec2(2, 2));
    EXPECT_EQ(C::Clamp(Rect{0, 0, 4, 2}, engine::vec2(-1, 9)), engine::vec2(0, 2));
    EXPECT_EQ(C::Grown(Rect{0, 0, 4, 2}, 1), (Rect{-1, -1, 6, 4}));
}

TEST(CGeometry, SplitGoesRowByRowFromTheBottom) {
    const std::vector<Rect> cells = C::Split({0, 0, 10, 4}, 2, 2);
    const std::vector<Rect> want{{0, 0, 5, 2}, {5, 0, 5, 2}, {0, 2, 5, 2}, {5, 2, 5, 2}};
    EXPECT_EQ(cells, want);
    // Counts below one are taken as one, which returns the whole area as a single cell.
    EXPECT_EQ(C::Split({0, 0, 10, 4}, 0, -3), std::vector<Rect>{(Rect{0, 0, 10, 4})});
    const auto grid = C::Split2D({0, 0, 10, 4}, 2, 2);
    EXPECT_EQ(grid[1][1], (Rect{5, 2, 5, 2}));
    // The first index is the column and the second the row.
    EXPECT_EQ(grid[1][0], (Rect{5, 0, 5, 2}));
}

TEST(CGeometry, ARayLeavesTheBoxItStartsIn) {
    // The box is given by centre and half size, so it spans -1 to 1 and the ray leaves it after a
    // distance of 1.
    const Tamsel::Bounds box{vec3(0), vec3(1)};
    float dist = -1;
    EXPECT_TRUE(C::IntersectRayFromInside(box, {vec3(0), vec3(1, 0, 0)}, dist));
    EXPECT_FLOAT_EQ(dist, 1);
    EXPECT_FALSE(C::IntersectRayFromInside(box, {vec3(5, 0, 0), vec3(1, 0, 0)}, dist));
    // A miss overwrites the distance left by the earlier hit.
    EXPECT_EQ(dist, 0);
    const auto planes = C::GetPlanes(box);
    EXPECT_EQ(planes[0].normal, vec3(-1, 0, 0));
    EXPECT_FLOAT_EQ(planes[0].SignedDistance(vec3(-1, 0, 0)), 0);
    EXPECT_EQ(planes[5].normal, vec3(0, 1, 0));
}

TEST(CGeometry, BoxCornersRunXThenYThenZ) {
    const Tamsel::Bounds box = Tamsel::Bounds::FromMinMax(vec3(0), vec3(1, 2, 3));
    // The index works like a binary number in which x weighs 4, y 2 and z 1.
    const std::vector<vec3> corners = C::GetCorners(box);
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_EQ(corners[0], vec3(0, 0, 0));
    EXPECT_EQ(corners[1], vec3(0, 0, 3));
    EXPECT_EQ(corners[2], vec3(0, 2, 0));
    EXPECT_EQ(corners[4], vec3(1, 0, 0));
    std::array<vec3, 8> into{};
    C::GetPointsNoAlloc(box, into);
    EXPECT_TRUE(std::equal(into.begin(), into.end(), corners.begin()));
    EXPECT_EQ(C::InnerLerp(box, 0.5f, 0.5f, 2), vec3(0.5f, 1, 3));
    EXPECT_EQ(C::InnerInverseLerp(box, vec3(2, 1, 0), true), vec3(1, 0.5f, 0));
    // Unlike the rectangles above, a box may touch the outer one's faces: both end at x = 1.
    EXPECT_TRUE(C::Contains(box, Tamsel::Bounds::FromMinMax(vec3(0), vec3(1))));
}

TEST(CGeometry, IntegerBoxesGrowToPointsAndExpandOnEverySide) {
    Tamsel::BoundsInt b{{0, 0, 0}, {2, 2, 2}};
    // The second triple is a size, so z running from -1 to 2 becomes a size of 3.
    C::Encapsulate(b, {5, 1, -1});
    EXPECT_EQ(b, (Tamsel::BoundsInt{{0, 0, -1}, {5, 2, 3}}));
    Tamsel::BoundsInt e{{0, 0, 0}, {2, 2, 2}};
    C::Expand(e, 1);
    EXPECT_EQ(e, (Tamsel::BoundsInt{{-1, -1, -1}, {4, 4, 4}}));
    EXPECT_EQ(C::GetCorners(e).back(), glm::ivec3(3, 3, 3));
}

TEST(CGeometry, TwoTrianglesHaveAFourEdgeBoundaryChainedHeadToTail) {
    // Both triangles use the edge between 1 and 2, in opposite directions, so it is inside the
    // shape and drops out of the boundary. The third number of an edge is the offset of its
    // triangle in this list, 0 or 3.
    const std::uint32_t indices[] = {0, 1, 2, 2, 1, 3};
    const auto edges = C::GetEdges(indices);
    ASSERT_EQ(edges.size(), 6u);
    EXPECT_EQ(edges[3], (C::Edge{2, 1, 3}));
    const auto boundary = C::FindBoundary(edges);
    const std::vector<C::Edge> outline{{0, 1, 0}, {2, 0, 0}, {1, 3, 3}, {3, 2, 3}};
    EXPECT_EQ(boundary, outline);
    const std::vector<C::Edge> chained{{0, 1, 0}, {1, 3, 3}, {3, 2, 3}, {2, 0, 0}};
    EXPECT_EQ(C::SortEdges(boundary), chained);
}

TEST(CGeometry, RandomPositionsStayInside) {
    engine::Random::Main().Seed(5);
    const Rect r{1, 2, 3, 4};
    const Tamsel::Bounds box{vec3(1), vec3(2)};
    for (int i = 0; i < 50; ++i) {
        const engine::vec2 p = C::RandomPosition(r);
        EXPECT_TRUE(p.x >= 1 && p.x <= 4 && p.y >= 2 && p.y <= 6);
        EXPECT_TRUE(box.Contains(C::RandomPosition(box)));
    }
}

} // namespace
