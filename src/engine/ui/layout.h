#pragma once
/// Rows, columns and grids of children, elements that state their wanted size, rectangles that fit their
/// content and rectangles that shrink to fit their room. Layouts settle once a frame after the late update, deepest
/// first; Layout::RebuildNow settles them at once for code that needs the result in the same call.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <optional>

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(engine::Type<Padding>& type) {
        type.Field("left", &Padding::left)
            .Field("right", &Padding::right)
            .Field("top", &Padding::top)
            .Field("bottom", &Padding::bottom);
    }
};

/// Where a group's children sit when they do not fill it; the same nine places as text.
using ChildAlignment = TextAlignment;

/// Overrides what an element reports to the group around it. Negative values mean "not set".
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    static void Describe(engine::Type<LayoutElement>& type);
};

class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    static void Describe(engine::Type<LayoutGroup>& type);

    /// Places the children; returns nothing, but PreferredSize() is current afterwards.
    virtual void Arrange() = 0;
    /// The size this group wants for its children and padding.
    [[nodiscard]] virtual vec2 PreferredSize() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Children that take part: active, with a rectangle, not ignoring layout.
    std::vector<RectTransform*> LaidChildren() const;
};

/// A row (horizontal) or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    static void Describe(engine::Type<LinearLayoutGroup>& type);
    void Arrange() override;
    vec2 PreferredSize() override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(engine::Type<HorizontalLayoutGroup>&) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(engine::Type<VerticalLayoutGroup>&) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size filled left to right, then top to bottom.
class GridLayoutGroup final : public LayoutGroup {
public:
    vec2 cellSize{100, 100};
    vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Describe(engine::Type<GridLayoutGroup>& type);
    void Arrange() override;
    vec2 PreferredSize() override;
    /// Columns and rows for the current children.
    [[nodiscard]] ivec2 Cells() const;
};

enum class FitMode { Unconstrained, PreferredSize };

/// Sizes its rectangle to what its content wants (a layout group or a text on the same object).
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    static void Describe(engine::Type<ContentSizeFitter>& type);
    void Fit();
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps a design whole in a smaller room: scales its rectangle down about its pivot until `designSize` fits
/// the room its anchors and its own size give it, and widens its own units by as much, so that it still covers
/// exactly that room and children anchored to its edges stay on them. It never scales up.
class ShrinkToFit final : public Component {
public:
    vec2 designSize{1080, 1920};
    static void Describe(engine::Type<ShrinkToFit>& type);
    void Fit();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<vec2> authoredSize_; // the size delta content gave it, before any fitting
};

class Layout {
public:
    /// Settles every enabled layout now.
    static void RebuildNow();
    /// What an element reports to its group: its layout element, its own group, its text, else its size.
    static vec2 PreferredSizeOf(RectTransform& r);
    static vec2 FlexibleSizeOf(RectTransform& r);
};

} // namespace engine
