/*
 * Checks the arithmetic that ties a rectangle's stored anchors, pivot, size delta and anchored
 * position to the values derived from them: local rectangle, local position and offsets. Most
 * tests build a parent of known size, write one side of that relation and read the other. No frame
 * is run, so derived values must be right as soon as they are read. Loading from content,
 * reparenting and hit tests on scaled rectangles are checked in the same way.
 */
#include "engine/content/templates.h"
#include "ui_fixture.h"

using engine::vec2;
using engine::vec3;

namespace {

class RectTransformTest : public ui_test::UiFixture {};

// The first row of vectors is what gets written, the rest what must be read back. Local position
// is measured from the parent's pivot, offsets from the anchors.
struct AnchorCase {
    const char* name;
    vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Expected inside a 400 x 200 parent with a centred pivot.
    engine::Rect localRect;
    vec2 localPosition, offsetMin, offsetMax;
};

TEST_F(RectTransformTest, StateAndViewsAgreeForEachAnchoring) {
    // Size is the anchor span plus sizeDelta: stretched with margins gives 400 - 40 by 200 - 20,
    // or 360 x 180. Position is the anchor point plus anchoredPosition: the bottom-left corner is
    // (-200, -100), and adding (5, 6) gives (-195, -94). OffsetMin is anchoredPosition minus pivot
    // times sizeDelta, and OffsetMax adds sizeDelta: in the centred case (10, 20) - (50, 25) =
    // (-40, -5), then (60, 45).
    const AnchorCase cases[] = {
        {"centred",
         vec2(0.5f),
         vec2(0.5f),
         vec2(0.5f),
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         vec2(0.5f),
         {-40, -20},
         {0, 0},
         {-180, -90, 360, 180},
         {0, 0},
         {20, 10},
         {-20, -10}},
        {"bottom-left corner, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {30, 40},
         {5, 6},
         {0, 0, 30, 40},
         {-195, -94},
         {5, 6},
         {35, 46}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {-200, -120, 400, 120}, {0, 100}, {0, -120}, {0, 0}},
        {"right half, pivot right",
         {0.5f, 0},
         {1, 1},
         {1, 0.5f},
         {0, 0},
         {-10, 0},
         {-200, -100, 200, 200},
         {190, 0},
         {-10, 0},
         {-10, 0}},
    };
    auto& parent = Rect("Parent", {400, 200});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = Rect(c.name, {0, 0}, &parent);
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(r.LocalRect(), c.localRect);
        EXPECT_EQ(vec2(r.LocalPosition()), c.localPosition);
        EXPECT_EQ(r.OffsetMin(), c.offsetMin);
        EXPECT_EQ(r.OffsetMax(), c.offsetMax);
        // Writing the offsets back reproduces the same state.
        auto& copy = Rect(std::string(c.name) + " by offsets", {0, 0}, &parent);
        copy.SetAnchorMin(c.anchorMin);
        copy.SetAnchorMax(c.anchorMax);
        copy.SetPivot(c.pivot);
        // Writing one offset must keep the other, or the second call would undo the first. For the
        // centred case sizeDelta comes back as (60, 45) - (-40, -5) = (100, 50).
        copy.SetOffsetMin(c.offsetMin);
        copy.SetOffsetMax(c.offsetMax);
        EXPECT_EQ(copy.SizeDelta(), c.sizeDelta);
        EXPECT_EQ(copy.AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSizeEvenWhileInactive) {
    auto& parent = Rect("Parent", {400, 200});
    auto& child = Rect("Child", {-20, -20}, &parent);
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    auto& grandchild = Rect("Grandchild", {10, 10}, &child);
    grandchild.SetAnchorMin({1, 1});
    grandchild.SetAnchorMax({1, 1});
    // Switched off before the resize, so the new size must reach the descendants without any
    // active update.
    parent.object().SetActive(false);
    parent.SetSizeDelta({600, 300});
    // The child is 20 smaller than its parent both ways: 600 x 300 gives 580 x 280. The grandchild
    // hangs on its top right corner, half of that from the centre: (290, 140).
    EXPECT_EQ(child.Size(), vec2(580, 280));
    EXPECT_EQ(vec2(grandchild.LocalPosition()), vec2(290, 140));
    auto corners = grandchild.WorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre, which is also the position
    // because the pivot is centred.
    EXPECT_NEAR(glm::distance(grandchild.Position(), (corners[0] + corners[2]) * 0.5f), 0, 1e-5);
}

TEST_F(RectTransformTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    auto& parent = Rect("Parent", {400, 200});
    auto& r = Rect("R", {50, 50}, &parent);
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0, 0});
    // The anchor is the parent's bottom left corner at (-200, -100), so the anchored position
    // becomes (50, 50); z has no anchor and passes through.
    r.SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(r.AnchoredPosition(), vec2(50, 50));
    EXPECT_EQ(r.AnchoredPosition3D(), vec3(50, 50, 3));
    // Reparenting with the world pose kept leaves the element where it is on screen.
    auto& other = Rect("Other", {100, 100});
    other.SetAnchoredPosition({300, 0});
    vec3 before = r.Position();
    r.SetParent(&other);
    EXPECT_NEAR(glm::distance(r.Position(), before), 0, 1e-3);
    // The anchors stay at the bottom left corner, now that of a 100 x 100 parent at (-50, -50), so
    // the anchored position has to be recomputed for the world position to hold.
    EXPECT_NEAR(glm::distance(vec2(r.LocalPosition()), r.AnchoredPosition() + vec2(-50, -50)), 0, 1e-3);
}

TEST_F(RectTransformTest, RectKeyLoadsAndClonesUnderADifferentlySizedParent) {
    auto& panel = engine::Templates::FromText(R"(
name: Panel
rect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [-100, 200], anchoredPosition: [0, 30]}
children:
  - name: Label
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
)",
                                              "panel.yaml");
    auto& small = Rect("Small", {500, 500});
    auto& copy = engine::Instantiate(panel, &small);
    auto* rect = engine::RectOf(copy);
    ASSERT_NE(rect, nullptr);
    // The width is 500 - 100 = 400. The bottom edge holds the pivot, 30 above the parent's bottom
    // at -250, hence -220.
    EXPECT_EQ(rect->Size(), vec2(400, 200));
    EXPECT_EQ(vec2(rect->LocalPosition()), vec2(0, -220));
    EXPECT_EQ(engine::RectOf(copy.transform().Find("Label")->object())->Size(), vec2(400, 200));
}

TEST_F(RectTransformTest, HitTestsSeeAFlattenedButtonWithoutInvertingItsMatrix) {
    auto& r = Rect("Button", {200, 100});
    r.SetLocalScale({0.9f, 0.9f, 0});
    r.SetLocalEulerAngles({0, 0, 90});
    vec2 centre(r.Position());
    float unit = r.LossyScale().y / 0.9f;                            // world units per reference unit
    // Scaled by 0.9, the half sides are 90 and 45. The quarter turn stands the long one upright,
    // so 80 is inside vertically and outside horizontally.
    EXPECT_TRUE(r.ContainsWorldPoint(centre + vec2(0, 80) * unit));  // along its long side, now vertical
    EXPECT_FALSE(r.ContainsWorldPoint(centre + vec2(80, 0) * unit)); // past its short side
    r.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(r.ContainsWorldPoint(centre)); // no area, no hit
}

} // namespace
