/*
 * Tests the helpers that move, anchor, measure and compare rectangular elements. Each test builds
 * its elements through Make, changes them with a helper and then reads back the transform's fields
 * or its corners. Comparing corners from before and after shows whether an element stayed where it
 * was although its pivot or anchors changed.
 */
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "tamsel/fixture.h"
#include "tamsel/util/c_rect.h"

namespace {

namespace C = Tamsel::C;
using engine::RectTransform;
using engine::vec2;
using engine::vec3;

class RectTest : public tamsel_test::FrameworkTest {
protected:
    // The world owns the object, and the reference is good only as long as the object lives there.
    // The dereference relies on the transform handed over being a RectTransform.
    RectTransform& Make(engine::Transform* parent = nullptr) {
        auto& o = engine::World::Main().Create("rect", parent, std::make_unique<RectTransform>());
        return *C::rectTransform(o);
    }
};

TEST_F(RectTest, SetPivotKeepsTheElementInPlace) {
    auto& r = Make();
    r.SetSizeDelta({200, 100});
    r.SetLocalPosition({10, 20, 0});
    const auto before = C::GetCorners(r);
    C::SetPivot(&r, {0.5f, 1});
    // The pivot rises by half the height of 100, so the position rises by 50 to make up for it.
    // The horizontal pivot was already 0.5, so x stays.
    EXPECT_EQ(r.LocalPosition(), vec3(10, 70, 0));
    const auto after = C::GetCorners(r);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(glm::distance(before[static_cast<std::size_t>(i)], after[static_cast<std::size_t>(i)]), 0, 1e-4f);
    // A null element is accepted and nothing happens.
    C::SetPivot(nullptr, {0, 0});
}

TEST_F(RectTest, PivotPresetsAsCallersExpectThem) {
    auto& r = Make();
    // The top preset stands for y = 0 and the bottom one for y = 1. Callers depend on these
    // values, so they must not be swapped.
    C::TopPivot(r);
    EXPECT_EQ(r.Pivot(), vec2(0.5f, 0));
    C::BottomPivot(r);
    EXPECT_EQ(r.Pivot(), vec2(0.5f, 1));
}

TEST_F(RectTest, OptionalSettersKeepTheOtherComponent) {
    auto& r = Make();
    r.SetAnchoredPosition({0, -40});
    C::SetAnchoredPosition(r, 5.f);
    EXPECT_EQ(r.AnchoredPosition(), vec2(5, -40));
    r.SetSizeDelta({300, 50});
    // An empty optional means that the component is kept, which is not the same as passing zero.
    C::SetSizeDelta(r, {}, 103.f);
    EXPECT_EQ(r.SizeDelta(), vec2(300, 103));
    EXPECT_EQ(C::Change(vec3(1, 2, 3), {}, {}, 9.f), vec3(1, 2, 9));
    // Right and top are given as distances inwards from the edge, so they are stored with the sign
    // turned.
    C::SetRight(r, 12);
    EXPECT_FLOAT_EQ(r.OffsetMax().x, -12);
    C::SetTop(r, 12);
    EXPECT_FLOAT_EQ(r.OffsetMax().y, -12);
}

TEST_F(RectTest, FullScreenKeepsTheScaleWhenAsked) {
    auto& r = Make();
    r.SetLocalScale(vec3(2));
    C::FullScreen(r, false);
    EXPECT_EQ(r.LocalScale(), vec3(2));
    EXPECT_EQ(r.AnchorMax(), vec2(1));
    C::FullScreen(r);
    EXPECT_EQ(r.LocalScale(), vec3(1));
}

TEST_F(RectTest, SelfFillingHoldsTheSameAreaByAnchors) {
    auto& parent = Make();
    parent.SetSizeDelta({400, 200});
    auto& child = Make(&parent);
    child.SetAnchorMin(vec2(0));
    child.SetAnchorMax(vec2(1));
    // An inset of 40 in a width of 400 and of 20 in a height of 200 are both a tenth, which gives
    // the anchors 0.1 and 0.9 expected below.
    child.SetOffsetMin({40, 20});
    child.SetOffsetMax({-40, -20});
    const auto before = C::GetCorners(child);
    C::SelfFilling(child);
    EXPECT_NEAR(child.AnchorMin().x, 0.1f, 1e-5f);
    EXPECT_NEAR(child.AnchorMax().y, 0.9f, 1e-5f);
    EXPECT_NEAR(glm::distance(before[0], C::GetCorners(child)[0]), 0, 1e-3f);
}

TEST_F(RectTest, TouchingRectanglesDoNotOverlap) {
    auto& a = Make();
    auto& b = Make();
    a.SetSizeDelta({100, 100});
    b.SetSizeDelta({100, 100});
    // Both are 100 wide, so at this distance they share an edge, which does not count here
    // although C::Intersects accepts it for plain rectangles.
    b.SetLocalPosition({100, 0, 0});
    EXPECT_FALSE(C::Overlaps(a, b));
    b.SetLocalPosition({99, 0, 0});
    EXPECT_TRUE(C::Overlaps(a, b));
    EXPECT_EQ(C::rectTransform(engine::World::Main().Create("plain")), nullptr);
}

} // namespace

namespace {

TEST_F(RectTest, AScreenRectCountsFromTheTopEdgeOrFromTheBottom) {
    // Without a canvas the element's points are pixels already.
    auto& r = Make();
    // With the pivot in the top left corner the element covers x from 10 to 110 and y from 250 to
    // 300.
    r.SetPivot({0, 1});
    r.SetSizeDelta({100, 50});
    r.SetLocalPosition({10, 300, 0});
    const float height = engine::Input::ScreenSize().y;
    const engine::Rect fromTop = C::ToScreenRect(r);
    EXPECT_FLOAT_EQ(fromTop.x, 10);
    // Counted from the top, the rectangle starts at the element's upper edge; counted from the
    // bottom, it starts at the lower edge, 250.
    EXPECT_FLOAT_EQ(fromTop.y, height - 300);
    EXPECT_FLOAT_EQ(fromTop.width, 100);
    EXPECT_FLOAT_EQ(fromTop.height, 50);
    const engine::Rect fromBottom = C::ToScreenRect(r, true);
    EXPECT_FLOAT_EQ(fromBottom.x, 10);
    EXPECT_FLOAT_EQ(fromBottom.y, 250);
    EXPECT_FLOAT_EQ(fromBottom.width, 100);
    EXPECT_FLOAT_EQ(fromBottom.height, 50);
    // Local corners stand around the pivot, wherever the element and its parent are.
    auto& parent = Make();
    parent.SetLocalPosition({500, 500, 0});
    // The false keeps the local position, so the element now hangs from 500 + 300 = 800 and its
    // lower edge is at 750. The local rectangle ignores both positions and reaches from the pivot
    // down to -50.
    r.SetParent(&parent, false);
    const engine::Rect local = C::ToScreenRect(r, true, nullptr, true);
    EXPECT_FLOAT_EQ(local.x, 0);
    EXPECT_FLOAT_EQ(local.y, -50);
    EXPECT_FLOAT_EQ(C::ToScreenRect(r, true).y, 750);
}

} // namespace
