#pragma once
/// A rope: a chain of small bodies (nodes) joined by hinges of limited bend, drawn as one smooth line. A touch on
/// a node cuts it there; the rope splits into two ropes, and a piece that came loose from an anchored end fades
/// and is gone.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class CapsuleCollider2D;
class Collider2D;
class Joint2D;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
template <class T> class Type;
} // namespace engine

namespace game {

class RopeNode;
class StretchBridge;

class Rope final : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> lr;
    /// Fills the gap of every link with a small capsule, so nothing slips through the rope between its nodes.
    bool generateStrechBridgeColliders = false;
    bool useLineRenderer = true;
    float lineWidthMultiplier = 0.5f;
    /// The fewest nodes either piece of a cut keeps.
    int shortestNodeCount = 1;
    /// How much of its own length a lone node is drawn with.
    float nodeLineLengthFactor = 0.5f;

    static void Describe(engine::Type<Rope>& type);

    [[nodiscard]] bool IsSubCut() const { return isSubCut_; }
    [[nodiscard]] bool IsFadingOut() const { return isFadingOut_; }
    [[nodiscard]] bool IsComplete() const { return isComplete_; }

    /// The live nodes in hierarchy order; rebuilt only once a node has been destroyed.
    const std::vector<engine::Handle<RopeNode>>& GetNodes();
    /// Splits at `node`, on its left half when `before`. A cut at either end does nothing unless
    /// `isLastElement`, which cuts at the last link.
    void SplitRopeAt(RopeNode& node, bool before, bool isLastElement);
    /// Keeps nodes index + 1 and on (`leftside`) or nodes up to index, destroying the rest.
    void TrimRope(int index, bool leftside);
    void FadeOut(float duration, float delay);
    void RefreshVisuals();
    void UpdateLineRenderer();
    void SetLineWidth(float f);
    void GenerateStrechBridgeColliders();

    void Start() override;
    void LateUpdate() override { UpdateLineRenderer(); }

private:
    [[nodiscard]] bool IsLineRendering() const;

    std::vector<engine::Handle<RopeNode>> _cachedNodes;
    bool isSubCut_ = false;
    bool isFadingOut_ = false;
    bool isComplete_ = false;
    engine::Tween fade_;
};

class RopeNode final : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::Collider2D> col;
    engine::Handle<engine::SpriteRenderer> rend;
    /// The node's length along its own x axis.
    float nodeLength = 1;

    static void Describe(engine::Type<RopeNode>& type);

    /// Cuts the rope at this node, on the side of the node the world point lies.
    void CutAt(engine::vec3 worldPosition, bool isLastElement);
    /// The node's own picture shows only when the rope is not drawn as a line.
    void SetUseLineRenderer(bool b);
    /// 1 when pinned to the world by a fixed joint, 2 by a hinge, else 0.
    [[nodiscard]] int GetFixedType() const;

    engine::Handle<StretchBridge> stretchBridge;
};

/// The capsule that spans one link of a rope, from this node's left end to the other node's right end.
class StretchBridge final : public engine::Component {
public:
    engine::Handle<engine::Joint2D> joint;
    engine::Handle<engine::CapsuleCollider2D> capCol;
    engine::Handle<RopeNode> thisNode;
    engine::Handle<RopeNode> thatNode;

    static void Describe(engine::Type<StretchBridge>& type);

    /// Gone with either end of its link.
    void LateUpdate() override;
};

} // namespace game
