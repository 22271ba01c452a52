/*
 * Keeps a rope drawn and splits it when cut. A cut arrives at one node, which picks the nearer
 * side and passes it to its rope; the rope clones itself, trims itself to the tail and the clone
 * to the head, and fades a piece that lost a pinned end. Drawing, trimming and fading share the
 * cached node list, whose order is taken as the order along the rope. Optional bridge capsules are
 * refitted in late update to span their links.
 */
#include "game/elements/ropes/rope.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/state/observer.h"

#include <algorithm>
#include <cmath>

namespace game {

void Rope::Describe(engine::Type<Rope>& type) {
    type.Field("lr", &Rope::lr)
        .Field("generateStrechBridgeColliders", &Rope::generateStrechBridgeColliders)
        .Field("useLineRenderer", &Rope::useLineRenderer)
        .Field("lineWidthMultiplier", &Rope::lineWidthMultiplier)
        .Field("shortestNodeCount", &Rope::shortestNodeCount)
        .Field("nodeLineLengthFactor", &Rope::nodeLineLengthFactor);
}
ENGINE_TYPE(Rope, engine::Component)

void RopeNode::Describe(engine::Type<RopeNode>& type) {
    type.Field("rb", &RopeNode::rb)
        .Field("col", &RopeNode::col)
        .Field("rend", &RopeNode::rend)
        .Field("nodeLength", &RopeNode::nodeLength);
}
ENGINE_TYPE(RopeNode, engine::Component)

void StretchBridge::Describe(engine::Type<StretchBridge>& type) {
    type.Field("joint", &StretchBridge::joint)
        .Field("capCol", &StretchBridge::capCol)
        .Field("thisNode", &StretchBridge::thisNode)
        .Field("thatNode", &StretchBridge::thatNode);
}
ENGINE_TYPE(StretchBridge, engine::Component)

namespace {
// With the line drawn, the tail is gone 0.1 + 0.15 = 0.25 s after the cut and the head 2.5 + 1.5 =
// 4 s after it.
constexpr float kLooseFade = 0.15f;
constexpr float kLooseDelay = 0.1f;
constexpr float kHangingFade = 1.5f;
constexpr float kHangingDelay = 2.5f;
} // namespace

// One dead handle is enough to rebuild the list; a node added to a live list is not picked up
// until then. The reference is to the cache itself, so its contents change under a caller that
// holds it across a trim.
const std::vector<engine::Handle<RopeNode>>& Rope::GetNodes() {
    const bool stale = _cachedNodes.empty() || std::ranges::any_of(_cachedNodes, [](const auto& h) { return !h; });
    if (stale) {
        _cachedNodes.clear();
        for (RopeNode* node : object().GetComponentsInChildren<RopeNode>(false))
            _cachedNodes.emplace_back(node);
    }
    return _cachedNodes;
}

void Rope::Start() {
    RefreshVisuals();
    if (generateStrechBridgeColliders) GenerateStrechBridgeColliders();
}

void Rope::GenerateStrechBridgeColliders() {
    const auto nodes = GetNodes();
    for (const auto& h : nodes) {
        RopeNode* node = h.Get();
        if (!node) continue;
        for (engine::Joint2D* joint : node->object().GetComponents<engine::Joint2D>()) {
            engine::Rigidbody2D* other = joint->connectedBody.Get();
            // A null `other` could match a node whose rb is empty, so the match counts only after
            // the test below. A joint to a body outside this rope gets no bridge.
            const auto that = std::ranges::find_if(nodes, [&](const auto& n) { return n && n->rb.Get() == other; });
            if (!other || that == nodes.end()) continue;
            constexpr float kBridgeThickness = 0.1f;
            auto& capsule = node->object().AddComponent<engine::CapsuleCollider2D>();
            capsule.direction = engine::CapsuleDirection2D::Horizontal;
            capsule.SetSize({kBridgeThickness, kBridgeThickness});
            auto& bridge = node->object().AddComponent<StretchBridge>();
            bridge.joint = joint;
            bridge.capCol = &capsule;
            bridge.thisNode = node;
            bridge.thatNode = that->Get();
            node->stretchBridge = &bridge;
            // The capsule borders or overlaps both end nodes; colliding with them, it could push
            // its own link apart.
            for (RopeNode* end : {node, that->Get()})
                if (engine::Collider2D* c = end->col.Get()) engine::Physics2D::IgnoreCollision(capsule, *c);
        }
    }
}

void StretchBridge::LateUpdate() {
    RopeNode* self = thisNode.Get();
    RopeNode* other = thatNode.Get();
    engine::CapsuleCollider2D* capsule = capCol.Get();
    if (!self || !other || !joint.Get()) {
        Destroy();
        return;
    }
    if (!capsule) return;
    const engine::Transform& t = other->transform();
    // Both ends are measured in this node's space. With unscaled, aligned nodes of length 1 and
    // the other centred at x = -1.2, its right end is at -0.7 and this node's left end at -0.5:
    // width 0.2, offset -0.6.
    const engine::vec3 otherEnd = t.Position() + t.Right() * (other->nodeLength * 0.5f);
    const engine::vec2 p(self->transform().InverseTransformPoint(otherEnd));
    const engine::vec2 a(-self->nodeLength * 0.5f, 0);
    // Rebuilt only when the link really stretched, not at every frame's rounding.
    constexpr float kStretchEpsilon = 1e-3f;
    const engine::vec2 offset = (a + p) * 0.5f;
    const float width = std::abs(p.x - a.x);
    if (glm::length(offset - capsule->offset) > kStretchEpsilon) capsule->SetOffset(offset);
    if (std::abs(width - capsule->size.x) > kStretchEpsilon) capsule->SetSize({width, capsule->size.y});
}

bool Rope::IsLineRendering() const { return lr.Get() && useLineRenderer; }

void Rope::RefreshVisuals() {
    // Node sprites are hidden only when a line can replace them: with useLineRenderer set but lr
    // empty, they stay visible.
    const bool line = IsLineRendering();
    for (const auto& h : GetNodes())
        if (RopeNode* node = h.Get()) node->SetUseLineRenderer(line);
    if (engine::LineRenderer* line_ = lr.Get()) line_->SetEnabled(useLineRenderer);
    UpdateLineRenderer();
}

void Rope::SetLineWidth(float f) {
    if (engine::LineRenderer* line = lr.Get()) line->widthMultiplier = lineWidthMultiplier * f;
}

void Rope::UpdateLineRenderer() {
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    if (!useLineRenderer) {
        line->SetPositionCount(0);
        return;
    }
    // The line takes points relative to the rope, so each node position below goes through
    // InverseTransformPoint.
    line->useWorldSpace = false;
    const auto& nodes = GetNodes();
    std::vector<engine::vec3> points;
    const engine::Transform& self = transform();
    if (nodes.size() == 1 && nodes.front()) {
        // A lone node is drawn as a short stroke along itself.
        const RopeNode& node = *nodes.front().Get();
        const engine::vec3 half = node.transform().Right() * (node.nodeLength * 0.5f * nodeLineLengthFactor);
        points = {self.InverseTransformPoint(node.transform().Position() - half),
                  self.InverseTransformPoint(node.transform().Position() + half)};
    } else {
        for (const auto& h : nodes)
            if (const RopeNode* node = h.Get())
                points.push_back(self.InverseTransformPoint(node->transform().Position()));
    }
    line->SetPositions(points);
    // Counts links, not nodes: 10 nodes give 9, and a lone node still gives 1.
    line->SetFloat("_RopeLength", static_cast<float>(std::max<int>(static_cast<int>(nodes.size()) - 1, 1)));
}

void Rope::SplitRopeAt(RopeNode& node, bool before, bool isLastElement) {
    if (isFadingOut_) return;
    const auto& nodes = GetNodes();
    const int count = static_cast<int>(nodes.size());
    // Both pieces need their minimum; this also keeps the lower bound of the clamp below from
    // passing the upper.
    if (count < 2 * shortestNodeCount) return;
    const auto at = std::ranges::find_if(nodes, [&](const auto& h) { return h.Get() == &node; });
    if (at == nodes.end()) return;
    // `index` is the last node of the head. At node 4, `before` gives 3 and cuts between 3 and 4;
    // otherwise 4 cuts between 4 and 5.
    int index = static_cast<int>(at - nodes.begin()) - (before ? 1 : 0);
    if (index < 0 || index >= count - 1) {
        if (!isLastElement) return;
        index = count - shortestNodeCount - 1;
    }
    // Moves the cut inward until both pieces have their minimum: with 10 nodes and a minimum of 3,
    // index stays within 2 to 6.
    index = std::max(std::min(index, count - shortestNodeCount - 1), shortestNodeCount - 1);

    // Anchoring is read before trimming: a piece fades once it has come loose from an anchored end.
    const bool firstAnchored = nodes.front()->GetFixedType() != 0;
    const bool lastAnchored = nodes.back()->GetFixedType() != 0;
    // Cloned while the rope is whole, so node i of the copy pairs with node i here; the velocity
    // transfer and both trims rely on that.
    engine::Object& copyObject = engine::Instantiate(object(), transform().Parent());
    Rope& copy = *copyObject.GetComponent<Rope>();
    copy.isFadingOut_ = isFadingOut_;
    const auto& copies = copy.GetNodes();
    for (std::size_t i = 0; i < copies.size() && i < nodes.size(); ++i) {
        engine::Rigidbody2D* from = nodes[i]->rb.Get();
        engine::Rigidbody2D* to = copies[i]->rb.Get();
        if (!from || !to) continue;
        to->SetVelocity(from->Velocity());
        to->SetAngularVelocity(from->AngularVelocity());
        from->SetConstraints(0);
    }
    // This rope keeps the tail, the copy the head. The first trim may destroy `node`, so it must
    // not be used from here on.
    TrimRope(index, true);
    copy.TrimRope(index, false);
    // The tail has lost the first node and the head the last. Pinned at both ends, both pieces
    // fade; pinned at neither, both stay.
    if (firstAnchored) FadeOut(kLooseFade, kLooseDelay);
    if (lastAnchored) copy.FadeOut(kHangingFade, kHangingDelay);
    isSubCut_ = copy.isSubCut_ = true;
    isComplete_ = true;
}

void Rope::TrimRope(int index, bool leftside) {
    // A copy, because the nodes die inside the loop while the cache is replaced only afterwards.
    const std::vector<engine::Handle<RopeNode>> nodes = GetNodes();
    const int count = static_cast<int>(nodes.size());
    const int k = std::min(index, count - 1);
    std::vector<engine::Handle<RopeNode>> kept;
    std::vector<engine::Rigidbody2D*> removedBodies;
    for (int i = 0; i < count; ++i) {
        const bool removed = leftside ? i <= k : i > k;
        if (!removed) {
            kept.push_back(nodes[static_cast<std::size_t>(i)]);
            continue;
        }
        if (RopeNode* node = nodes[static_cast<std::size_t>(i)].Get()) {
            removedBodies.push_back(node->rb.Get());
            node->object().DestroyImmediate();
        }
    }
    for (const auto& h : kept) {
        RopeNode* node = h.Get();
        if (!node) continue;
        for (engine::Joint2D* joint : node->object().GetComponents<engine::Joint2D>()) {
            engine::Rigidbody2D* other = joint->connectedBody.Get();
            if (joint->connectedBody && std::ranges::find(removedBodies, other) != removedBodies.end())
                joint->Destroy();
        }
    }
    _cachedNodes = kept;
    if (_cachedNodes.empty()) object().Destroy();
}

void Rope::FadeOut(float duration, float delay) {
    // Keeps a second call from starting another fade; the flag also makes SplitRopeAt refuse
    // further cuts.
    if (isFadingOut_) return;
    isFadingOut_ = true;
    if (useLineRenderer) {
        engine::LineRenderer* line = lr.Get();
        const engine::Gradient start = line ? line->colorGradient : engine::Gradient{};
        fade_ = Tweens()
                    .Value(1.0f, 0.0f, duration,
                           [this, start](float value) {
                               engine::LineRenderer* l = lr.Get();
                               if (!l) return;
                               // Each step scales the saved gradient: an alpha of 0.8 becomes 0.4
                               // at value 0.5. Scaling the current one would compound from step to
                               // step.
                               engine::Gradient faded = start;
                               for (engine::GradientKey& key : faded.keys)
                                   key.color.a *= value;
                               l->colorGradient = faded;
                           })
                    .SetDelay(delay)
                    .OnComplete([this] { object().Destroy(); });
        return;
    }
    fade_ = Tweens().Sequence();
    for (const auto& h : GetNodes())
        if (RopeNode* node = h.Get(); node && node->rend) fade_.Join(Tweens().Fade(*node->rend.Get(), 0, duration));
    fade_.OnComplete([this] { object().Destroy(); });
}

void RopeNode::CutAt(engine::vec3 worldPosition, bool isLastElement) {
    Rope* rope = GetComponentInParent<Rope>(true);
    if (!rope) {
        engine::Log::Error("No rope to manage the cut");
        return;
    }
    // Raised before the split is tried, so listeners hear of a cut that SplitRopeAt then refuses.
    Observer::CutRope.Raise(nullptr);
    const bool before = transform().InverseTransformPoint(worldPosition).x < 0;
    // Must stay the last statement: a cut on the right half usually puts this node among those the
    // trim destroys at once.
    rope->SplitRopeAt(*this, before, isLastElement);
}

void RopeNode::SetUseLineRenderer(bool b) {
    if (engine::SpriteRenderer* sprite = rend.Get()) sprite->SetEnabled(!b);
}

int RopeNode::GetFixedType() const {
    for (const engine::Joint2D* joint : object().GetComponents<engine::Joint2D>()) {
        // A joint without a connected body pins its node to the world; one with a body is a link.
        // The first enabled pinning joint decides.
        if (!joint->Enabled() || joint->connectedBody) continue;
        if (dynamic_cast<const engine::FixedJoint2D*>(joint)) return 1;
        if (dynamic_cast<const engine::HingeJoint2D*>(joint)) return 2;
    }
    return 0;
}

} // namespace game
