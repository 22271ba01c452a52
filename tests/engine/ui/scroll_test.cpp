/*
 * Simulates finger drags on a scroll view and checks where its content comes to rest, then does
 * the same kind of check for a list that recycles its cells. The fixture hangs content 2000 high
 * from the top of a view 600 high, so the anchored y is 0 at the top and 1400 at the end. Drags go
 * through the input system one frame per step, while the list test moves the content itself and
 * counts how often cells are bound.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

#include <map>

using engine::vec2;

namespace {

class ScrollTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = &Rect("View", {600, 600});
        view->object().AddComponent<engine::Image>();
        view->object().AddComponent<engine::RectMask>();
        content = &Rect("Content", {0, 2000}, view);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        scroll = &view->object().AddComponent<engine::ScrollRect>();
        scroll->content = engine::Handle<engine::RectTransform>(content);
    }
    // Spreads the move over several frames because the release speed depends on movement over
    // time: 300 units in 5 steps are 60 per frame.
    void Drag(vec2 from, vec2 to, int steps) {
        engine::Input::Press(0, Screen(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::Input::Move(0, Screen(from + (to - from) * (float(i) / float(steps))));
            Frame();
        }
        engine::Input::Release(0);
        Frame();
    }
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, AFlickCoastsAndSlowsDown) {
    Drag({0, -200}, {0, 100}, 5);
    float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 250);
    EXPECT_GT(scroll->Velocity().y, 0);
    // Half a second of coasting must carry the content further; the five seconds after that must
    // bring it to a complete stop.
    for (int i = 0; i < 30; ++i)
        Frame();
    float coasted = content->AnchoredPosition().y;
    EXPECT_GT(coasted, released);
    for (int i = 0; i < 300; ++i)
        Frame();
    EXPECT_EQ(scroll->Velocity(), vec2(0));
    EXPECT_LE(content->AnchoredPosition().y, 1400.01f); // never left past the end
}

TEST_F(ScrollTest, PullingPastTheTopStretchesLessAndSpringsBack) {
    // Without inertia, the spring is what moves the content after the release.
    scroll->inertia = false;
    Drag({0, 100}, {0, -200}, 5);
    float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300); // the band gives less than the finger moved
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.05);
    scroll->movementType = engine::ScrollMovement::Clamped;
    // The same pull as before, but clamped content must not pass the top at all.
    Drag({0, 100}, {0, -200}, 5);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollTest, NormalizedPositionRunsFromBottomToTop) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 1400, 1e-3);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5);
}

TEST_F(ScrollTest, TheListReusesCellsAndBindsEachShownIndexOnce) {
    auto& tmpl = engine::Templates::FromText("name: Cell\nrect: {sizeDelta: [0, 100]}\n", "cell.yaml");
    auto& list = view->object().AddComponent<engine::RecyclingList>();
    list.cell = engine::Handle<engine::Object>(&tmpl);
    list.cellHeight = 100;
    list.spacing = 20;
    // Keyed by cell, so a reused cell's entry is overwritten and holds the index it was last bound
    // to.
    std::map<engine::Object*, int> shown;
    int binds = 0;
    // Set before SetCount, which may already fill cells.
    list.bind = [&](engine::Object& cell, int index) {
        shown[&cell] = index;
        ++binds;
    };
    list.SetCount(100);
    EXPECT_EQ(content->Size().y, 100 * 100 + 99 * 20);
    // Five cells fill the view; one may peek in part, and one waits beyond either edge.
    EXPECT_LE(list.CellCount(), 8u);
    // 40 steps of 97 make 3880. Since 97 does not divide the 120 from one cell to the next, the
    // refreshes happen at varying offsets within a cell.
    for (int step = 0; step < 40; ++step) {
        scroll->StopMovement();
        content->SetAnchoredPosition({0, content->AnchoredPosition().y + 97});
        list.RefreshCells();
    }
    EXPECT_LE(list.CellCount(), 8u);
    auto visible = list.VisibleCells();
    ASSERT_FALSE(visible.empty());
    for (auto [cell, index] : visible) {
        EXPECT_EQ(shown[cell], index);
        // A cell's place follows from its index alone: index 32 lies at -3840, whichever object
        // shows it.
        EXPECT_FLOAT_EQ(engine::RectOf(*cell)->AnchoredPosition().y, -index * 120.f);
    }
    // 3880 up: index 32 is at the view's top.
    EXPECT_LE(visible.front().second, 32);
    // The view ends at 3880 + 600 = 4480, and index 36 spans 4320 to 4420, so it is fully in
    // sight.
    EXPECT_GE(visible.back().second, 36);
    // Scrolling alone re-binds only the cells that changed index.
    Frame(); // the list's first frame
    binds = 0;
    // Exactly one cell and its gap: one index drops out at the top and one comes in at the bottom,
    // so a single bind is enough.
    content->SetAnchoredPosition({0, content->AnchoredPosition().y + 120});
    Frame();
    EXPECT_EQ(binds, 1);
}

} // namespace
