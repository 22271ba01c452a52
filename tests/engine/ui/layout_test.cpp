/*
 * Checks the layout components by the sizes and places they give to small trees of rectangles. The
 * column and row tests call the rebuild directly, while the grid and stage tests run a frame and
 * read what has settled by its end. Places inside a parent are compared from its top-left corner
 * with y down; the stage test compares world corners instead.
 */
#include "engine/ui/layout.h"
#include "ui_fixture.h"

using engine::vec2;

namespace {

class LayoutTest : public ui_test::UiFixture {
protected:
    /// Top-left corner of a child in its parent's rectangle, measured from the parent's top-left, y down.
    static vec2 TopLeft(engine::RectTransform& child) {
        // Rectangles are relative to their own pivots with y up, so the child's top edge is r.y +
        // r.height, and the last line flips the axis. With centred pivots, a 100x50 child at (0,
        // 255) in a 400x600 parent has its corner at (-50, 280), which gives (150, 20). The
        // child's scale and rotation are not counted.
        auto parent = child.ParentRect();
        auto r = child.LocalRect();
        vec2 local = vec2(child.LocalPosition()) + vec2(r.x, r.y + r.height);
        return {local.x - parent.x, parent.y + parent.height - local.y};
    }
};

TEST_F(LayoutTest, AColumnStacksChildrenWithPaddingSpacingAndAlignment) {
    auto& column = Rect("Column", {400, 600});
    auto& group = column.object().AddComponent<engine::VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 0};
    group.spacing = 8;
    group.childAlignment = engine::ChildAlignment::UpperCenter;
    auto& a = Rect("A", {100, 50}, &column);
    auto& b = Rect("B", {200, 70}, &column);
    auto& hidden = Rect("Hidden", {300, 300}, &column);
    hidden.object().SetActive(false);
    engine::Layout::RebuildNow();
    // Padding leaves 380 units across, so A starts at 10 + (380 - 100) / 2 = 150, and B at 10 +
    // (380 - 200) / 2 = 100. B's top is 20 + 50 + 8 = 78. The inactive child adds neither height
    // nor spacing: 20 + 50 + 8 + 70 = 148.
    EXPECT_EQ(TopLeft(a), vec2(150, 20));
    EXPECT_EQ(TopLeft(b), vec2(100, 78));
    EXPECT_EQ(group.PreferredSize(), vec2(220, 148));
}

TEST_F(LayoutTest, ARowThatSizesItsChildrenSharesSpareRoomByFlexibility) {
    auto& row = Rect("Row", {600, 100});
    auto& group = row.object().AddComponent<engine::HorizontalLayoutGroup>();
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandHeight = true;
    auto& fixed = Rect("Fixed", {0, 0}, &row);
    auto& fixedElement = fixed.object().AddComponent<engine::LayoutElement>();
    fixedElement.preferredWidth = 100;
    auto& one = Rect("One", {0, 0}, &row);
    one.object().AddComponent<engine::LayoutElement>().flexibleWidth = 1;
    auto& three = Rect("Three", {0, 0}, &row);
    three.object().AddComponent<engine::LayoutElement>().flexibleWidth = 3;
    engine::Layout::RebuildNow();
    EXPECT_EQ(fixed.Size(), vec2(100, 100));
    // The fixed child takes 100 of 600; the other 500 is split 1 to 3, so the last child starts at
    // 100 + 125 = 225.
    EXPECT_EQ(one.Size().x, 125);
    EXPECT_EQ(three.Size().x, 375);
    EXPECT_EQ(TopLeft(three), vec2(225, 0));
}

TEST_F(LayoutTest, AGridFillsRowsAndAFitterGrowsTheContentToHoldThem) {
    auto& content = Rect("Content", {0, 0});
    // 430 is exactly two cells and one gap, 200 + 30 + 200; the zero height is for the fitter to
    // replace.
    content.SetSizeDelta({430, 0});
    auto& grid = content.object().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {200, 150};
    grid.spacing = {30, 20};
    auto& fitter = content.object().AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::FitMode::PreferredSize;
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Rect("Cell" + std::to_string(i), {10, 10}, &content));
    Frame(); // layouts settle in the frame
    EXPECT_EQ(grid.Cells(), engine::ivec2(2, 3));
    // Five cells in two columns need three rows: 3 * 150 + 2 * 20 = 490.
    EXPECT_EQ(content.Size(), vec2(430, 490));
    EXPECT_EQ(cells[3]->Size(), vec2(200, 150));
    EXPECT_EQ(TopLeft(*cells[3]), vec2(230, 170));
    EXPECT_EQ(TopLeft(*cells[4]), vec2(0, 340));
}

TEST_F(LayoutTest, AShrinkingStageScalesDownToHoldItsDesignAndStillCoversItsRoom) {
    struct Case {
        vec2 design;
        float scale;
    } cases[] = {{{500, 1600}, 0.5f}, {{1200, 400}, 1000.f / 1200}, {{800, 600}, 1}};
    // The scale is the smaller of room over design on the two axes, capped at 1. A 500x1600 design
    // gives min(2, 0.5) = 0.5, and 800x600 would fit at 1.25 but stays at 1.
    for (const Case& c : cases) {
        auto& screen = Rect("Screen", {1000, 1000});
        // The whole screen but a strip of 200 along the bottom: a room of 1000 by 800.
        auto& stage = Rect("Stage", {0, -200}, &screen);
        stage.SetAnchorMin({0, 0});
        stage.SetAnchorMax({1, 1});
        stage.SetAnchoredPosition({0, 100});
        stage.object().AddComponent<engine::ShrinkToFit>().designSize = c.design;
        auto& corner = Rect("Corner", {100, 100}, &stage);
        corner.SetAnchorMin({0, 0});
        corner.SetAnchorMax({0, 0});
        corner.SetPivot({0, 0});
        corner.SetAnchoredPosition({0, 0});
        Frame();
        const auto outer = screen.WorldCorners();
        // World size of one screen unit on each axis, so the checks hold whatever scale the canvas
        // has.
        const vec2 unit = (vec2(outer[2]) - vec2(outer[0])) / 1000.f;
        const auto inner = stage.WorldCorners();
        EXPECT_NEAR(inner[0].y, outer[0].y + 200 * unit.y, 1e-3f) << c.design.x;
        EXPECT_NEAR(inner[2].x, outer[2].x, 1e-3f) << c.design.x;
        EXPECT_NEAR(inner[2].y, outer[2].y, 1e-3f) << c.design.x;
        const auto box = corner.WorldCorners();
        EXPECT_NEAR(box[0].x, outer[0].x, 1e-3f) << "a child on the stage's edge stays on the room's";
        EXPECT_NEAR(box[2].x - box[0].x, 100 * c.scale * unit.x, 1e-3f) << c.design.x;
        screen.object().Destroy();
        Frame();
    }
}

} // namespace
