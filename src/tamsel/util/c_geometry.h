#pragma once
/// Rectangle, box and triangle-list geometry of the framework. A rectangle's point test is half-open:
/// x <= px < right and y <= py < top.
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "tamsel/util/c_values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tamsel::C {

// Rectangles.
/// (x, y), (x, top), (right, top), (right, y).
[[nodiscard]] std::array<engine::vec2, 4> GetCorners(const engine::Rect& r);
[[nodiscard]] engine::Rect AsRect(const Bounds& bound);
/// Both corners of `smaller` pass the half-open point test of `r`.
[[nodiscard]] bool Contains(const engine::Rect& r, const engine::Rect& smaller);
[[nodiscard]] bool Encompasses(const engine::Rect& rect, const engine::Rect& other);
/// Rectangles that only touch intersect.
[[nodiscard]] bool Intersects(const engine::Rect& a, const engine::Rect& b);
/// Negative width or height when the two do not overlap.
[[nodiscard]] engine::Rect GetIntersection(const engine::Rect& rect, const engine::Rect& other);
[[nodiscard]] engine::vec2 Clamp(const engine::Rect& r, engine::vec2 v);
[[nodiscard]] engine::vec2 InnerLerp(const engine::Rect& r, float x, float y);
[[nodiscard]] engine::Rect InnerLerp(const engine::Rect& r, float xMin, float yMin, float xMax, float yMax);
[[nodiscard]] engine::vec2 RandomPosition(const engine::Rect& r);
[[nodiscard]] engine::Rect FromCenter(const engine::Rect& r, engine::vec2 center, engine::vec2 size);
/// Scaled about its centre.
[[nodiscard]] engine::Rect Scale(const engine::Rect& r, float f);
[[nodiscard]] engine::Rect Scale(const engine::Rect& r, float fx, float fy);
[[nodiscard]] engine::Rect Normalized(const engine::Rect& r, float fx, float fy);
[[nodiscard]] engine::Rect Grown(const engine::Rect& r, float f);
[[nodiscard]] engine::Rect Grown(const engine::Rect& r, engine::vec2 half);
/// Cells row after row from the bottom, each row from the left; counts below 2 count as 1.
[[nodiscard]] std::vector<engine::Rect> Split(const engine::Rect& rect, int cols = 1, int rows = 1);
/// The same cells indexed [column][row].
[[nodiscard]] std::vector<std::vector<engine::Rect>> Split2D(const engine::Rect& rect, int cols = 1, int rows = 1);
[[nodiscard]] engine::Rect Encompass(const engine::Rect& rect, float x, float y);
[[nodiscard]] engine::Rect Encompass(const engine::Rect& rect, engine::vec2 point);
[[nodiscard]] engine::Rect Encompass(const std::optional<engine::Rect>& rect, engine::vec2 point);
[[nodiscard]] engine::Rect Encompass(const engine::Rect& rect, const engine::Rect& other);
[[nodiscard]] engine::Rect Encompass(const std::optional<engine::Rect>& rect, const engine::Rect& other);
[[nodiscard]] std::optional<engine::Rect> Encompass(const std::optional<engine::Rect>& rect,
                                                    const std::optional<engine::Rect>& other);

// Boxes.
[[nodiscard]] engine::vec3 InnerLerp(const Bounds& r, float x, float y, float z);
[[nodiscard]] engine::vec3 InnerInverseLerp(const Bounds& r, engine::vec3 pos, bool clamped = false);
[[nodiscard]] engine::vec3 RandomPosition(const Bounds& r);
/// Left, back, bottom through the minimum corner, then right, front, top through the maximum.
[[nodiscard]] std::array<engine::Plane, 6> GetPlanes(const Bounds& b, bool normalsInside = false);
/// True when the ray starts inside the box; `dist` is where it leaves (0 when no face is ahead).
bool IntersectRayFromInside(const Bounds& b, const engine::Ray& ray, float& dist);
/// x outermost, then y, then z, each minimum first.
[[nodiscard]] std::vector<engine::vec3> GetCorners(const Bounds& b);
/// The same corners into the first eight places of `array`, allocating nothing.
void GetPointsNoAlloc(const Bounds& bounds, std::span<engine::vec3> array);
[[nodiscard]] bool Contains(const Bounds& b, const Bounds& another);

// Integer boxes.
void Encapsulate(BoundsInt& b, glm::ivec3 v);
void Expand(BoundsInt& b, int i);
void Expand(BoundsInt& b, glm::ivec3 i);
[[nodiscard]] std::vector<glm::ivec3> GetCorners(const BoundsInt& b);

// Edges of a triangle list.
struct Edge {
    std::uint32_t vertice1 = 0;
    std::uint32_t vertice2 = 0;
    /// Where the edge's triangle starts in the index list.
    std::int32_t triangleIndex = 0;
    Edge() = default;
    Edge(std::uint32_t aV1, std::uint32_t aV2, std::int32_t aIndex)
        : vertice1(aV1), vertice2(aV2), triangleIndex(aIndex) {}
    friend bool operator==(const Edge&, const Edge&) = default;
};
/// Three edges a triangle; the length must be a multiple of 3.
[[nodiscard]] std::vector<Edge> GetEdges(std::span<const std::uint32_t> indices);
/// The edges without an opposite twin.
[[nodiscard]] std::vector<Edge> FindBoundary(std::span<const Edge> edges);
/// Reordered so that, as far as it goes, each edge starts where the one before ends.
[[nodiscard]] std::vector<Edge> SortEdges(std::span<const Edge> edges);

} // namespace Tamsel::C
