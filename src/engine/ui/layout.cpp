/*
 * Sizes and places interface rectangles from their content and the room around them. Enabled
 * groups and fitters join one shared list, and the first to join hooks the rebuild into the late
 * update. A rebuild runs the list deepest first, twice over. Wanted sizes travel up, as a group
 * asks PreferredSizeOf about each child and that may ask a nested group in turn; actual rectangles
 * are then written downwards, from a group to its children.
 */
#include "engine/ui/layout.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Laid out after the late update, before drawing.
constexpr int kLayoutOrder = 500;

struct Registry_ {
    std::vector<Component*> live; // layout groups and fitters that are enabled
    bool hooked = false;
};

// Built on first use, so it is ready for whichever component enables first.
Registry_& L() {
    static Registry_ r;
    return r;
}

void Join(Component& c) {
    Registry_& r = L();
    // The flag stays set even when the list empties again, so the hook is added only once.
    if (!r.hooked) {
        r.hooked = true;
        World::Main().AddHook(Phase::LateUpdate, kLayoutOrder, [] { Layout::RebuildNow(); });
    }
    r.live.push_back(&c);
}

void Leave(Component& c) { std::erase(L().live, &c); }

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        ++d;
    return d;
}

/// Top-left, centre or bottom-right share of the free room, per axis (y counts from the top).
vec2 AlignmentShare(ChildAlignment a) {
    // Relies on the nine values running row by row from the top left: value 5 gives column 2, row
    // 1, and so a share of (1, 0.5).
    int column = int(a) % 3, row = int(a) / 3;
    return {column * 0.5f, row * 0.5f};
}

/// Puts a child's rectangle at a spot measured from the parent's top-left corner.
void Place(RectTransform& child, vec2 topLeft, vec2 size) {
    // With both anchors on the parent's top-left corner the size delta is the size itself, and the
    // anchored position is the pivot's offset from that corner.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    vec2 pivot = child.Pivot();
    // y is negated because it grows upwards here. A spot of (10, 20), size (100, 50) and a centred
    // pivot give (60, -45).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)});
}

} // namespace

void LayoutElement::Describe(engine::Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Describe(engine::Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::OnEnable() { Join(*this); }
void LayoutGroup::OnDisable() { Leave(*this); }

std::vector<RectTransform*> LayoutGroup::LaidChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().Children()) {
        auto* r = dynamic_cast<RectTransform*>(t);
        // Looks at the child's own active flag, so an inactive ancestor does not empty the list.
        if (!r || !t->object().ActiveSelf()) continue;
        if (auto* e = t->object().GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(r);
    }
    return out;
}

void LinearLayoutGroup::Describe(engine::Type<LinearLayoutGroup>& type) {
    type.Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

// Adds sizes along the axis and takes the largest across it. A row of widths 100 and 60 with
// spacing 10 and padding 5 on each side wants 180. An axis the group does not control counts the
// child's present size, since Arrange leaves that alone.
vec2 LinearLayoutGroup::PreferredSize() {
    auto children = LaidChildren();
    vec2 size(0);
    int cross = 1 - axis_;
    for (RectTransform* c : children) {
        vec2 p = Layout::PreferredSizeOf(*c);
        if (!childControlWidth) p.x = c->Size().x;
        if (!childControlHeight) p.y = c->Size().y;
        size[axis_] += p[axis_];
        size[cross] = std::max(size[cross], p[cross]);
    }
    // The check for children matters: the count is unsigned, and 0 - 1 would wrap to a huge
    // number.
    if (!children.empty()) size[axis_] += spacing * float(children.size() - 1);
    return size + vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::Arrange() {
    auto children = LaidChildren();
    auto* self = RectOf(object());
    if (!self || children.empty()) return;
    vec2 room = self->Size() - vec2(padding.left + padding.right, padding.top + padding.bottom);
    int cross = 1 - axis_;
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    std::vector<vec2> sizes;
    // Gathers the length in use and the total flexible weight, both needed before spare room can
    // be shared out.
    float used = spacing * float(children.size() - 1), flexible = 0;
    for (RectTransform* c : children) {
        vec2 p = Layout::PreferredSizeOf(*c);
        vec2 s = c->Size();
        for (int a = 0; a < 2; ++a)
            if (control[a]) s[a] = p[a];
        if (control[cross] && expand[cross]) s[cross] = room[cross];
        sizes.push_back(s);
        used += s[axis_];
        vec2 flex = Layout::FlexibleSizeOf(*c);
        // Forced expansion gives each child a weight of at least 1; without it a child with no
        // flexible size gets no spare room.
        flexible += expand[axis_] ? std::max(1.f, flex[axis_]) : flex[axis_];
    }
    float spare = room[axis_] - used;
    // Spare room goes to flexible children when the group sizes them, else it is spent on alignment.
    if (control[axis_] && spare > 0 && flexible > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            vec2 flex = Layout::FlexibleSizeOf(*children[i]);
            float share = expand[axis_] ? std::max(1.f, flex[axis_]) : flex[axis_];
            // Shares by weight: 90 spare over weights 1 and 2 adds 30 and 60.
            sizes[i][axis_] += spare * share / flexible;
        }
        // The room is spent, so the alignment below must not use it again.
        spare = 0;
    }
    // Expanding without sizing spreads the children over equal slots instead.
    float gap = 0;
    if (!control[axis_] && expand[axis_] && spare > 0) {
        gap = spare / float(children.size());
        spare = 0;
    }
    vec2 share = AlignmentShare(childAlignment);
    // Spare room below zero counts as none, so children that overflow start at the padding and run
    // past the far end.
    float along = (axis_ == 0 ? padding.left : padding.top) + std::max(0.f, spare) * share[axis_];
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Alignment splits each gap around its child. With 100 spare and two children the gap is
        // 50: centred, each gets 25 before and 25 after; at the start, all 50 come after.
        along += gap * share[axis_];
        vec2 topLeft;
        topLeft[axis_] = along;
        float crossStart = cross == 0 ? padding.left : padding.top;
        // Not clamped, unlike the main axis: a centred child larger than the room overhangs both
        // sides equally.
        topLeft[cross] = crossStart + (room[cross] - sizes[i][cross]) * share[cross];
        Place(*children[i], topLeft, sizes[i]);
        along += sizes[i][axis_] + spacing + gap * (1 - share[axis_]);
    }
}

void GridLayoutGroup::Describe(engine::Type<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

ivec2 GridLayoutGroup::Cells() const {
    int n = int(LaidChildren().size());
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up, so 7 children in 3 rows need 3 columns.
        columns = std::max(1, (n + rows - 1) / rows);
    } else if (auto* self = RectOf(object())) {
        float width = self->Size().x - padding.left - padding.right;
        // n cells have only n - 1 spacings, so one spacing is added to the width before dividing:
        // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps
        // rounding from losing a column that fits exactly.
        columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    int rows = std::max(1, (n + columns - 1) / columns);
    // Drops unused columns so that alignment measures only the occupied block. It comes after the
    // row count, which needs the full number. An empty grid still reports 1 by 1.
    if (n < columns) columns = std::max(1, n);
    return {columns, rows};
}

vec2 GridLayoutGroup::PreferredSize() {
    // Under the flexible constraint the columns come from the present width, so the wanted size
    // changes as the rectangle is resized.
    ivec2 cells = Cells();
    return {padding.left + padding.right + cells.x * cellSize.x + (cells.x - 1) * spacing.x,
            padding.top + padding.bottom + cells.y * cellSize.y + (cells.y - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    auto children = LaidChildren();
    auto* self = RectOf(object());
    if (!self || children.empty()) return;
    ivec2 cells = Cells();
    vec2 block(cells.x * cellSize.x + (cells.x - 1) * spacing.x, cells.y * cellSize.y + (cells.y - 1) * spacing.y);
    vec2 room = self->Size() - vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Centring a 320 by 100 block in a room of 400 by 300 moves it by (40, 100).
    vec2 start = vec2(padding.left, padding.top) + (room - block) * AlignmentShare(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int column = int(i) % cells.x, row = int(i) / cells.x;
        Place(*children[i], start + vec2(column, row) * (cellSize + spacing), cellSize);
    }
}

void ContentSizeFitter::Describe(engine::Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::OnEnable() { Join(*this); }
void ContentSizeFitter::OnDisable() { Leave(*this); }

void ContentSizeFitter::Fit() {
    auto* self = RectOf(object());
    if (!self) return;
    // Both axes are measured before either is written; a height that depends on the new width is
    // picked up in the rebuild's second pass.
    vec2 want = Layout::PreferredSizeOf(*self);
    if (horizontalFit == FitMode::PreferredSize) self->SetSizeWithCurrentAnchors(0, want.x);
    if (verticalFit == FitMode::PreferredSize) self->SetSizeWithCurrentAnchors(1, want.y);
}

void ShrinkToFit::Describe(engine::Type<ShrinkToFit>& type) { type.Field("designSize", &ShrinkToFit::designSize); }

void ShrinkToFit::OnEnable() { Join(*this); }
void ShrinkToFit::OnDisable() { Leave(*this); }

void ShrinkToFit::Fit() {
    auto* self = RectOf(object());
    if (!self || designSize.x <= 0 || designSize.y <= 0) return;
    // Remembered on the first fit because the size delta is overwritten below; starting from the
    // fitted value would enlarge it again on each pass.
    if (!authoredSize_) authoredSize_ = self->SizeDelta();
    const Rect parent = self->ParentRect();
    // The size the rectangle would have unscaled: the parent's share between the anchors plus the
    // authored delta.
    const vec2 room = vec2(parent.width, parent.height) * (self->AnchorMax() - self->AnchorMin()) + *authoredSize_;
    // An empty or negative room would give a scale that cannot be inverted sensibly below.
    if (room.x <= 0 || room.y <= 0) return;
    const float scale = std::min({1.0f, room.x / designSize.x, room.y / designSize.y});
    // A 1080 by 1920 design in a room of 1080 by 1440 scales by 0.75. The delta grows by a third
    // of the room, making the rectangle 1440 by 1920, which covers 1080 by 1440 once scaled. At
    // scale 1 the authored delta returns.
    const vec2 wanted = *authoredSize_ + room * (1 / scale - 1);
    if (self->SizeDelta() != wanted) self->SetSizeDelta(wanted);
    if (self->LocalScale() != vec3(scale, scale, 1)) self->SetLocalScale({scale, scale, 1});
}

vec2 Layout::PreferredSizeOf(RectTransform& r) {
    Object& o = r.object();
    vec2 size = r.Size();
    // An enabled group wins over a text on the same object; with neither, the present size stands.
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->Enabled())
        size = g->PreferredSize();
    else if (auto* t = o.GetComponent<Text>(); t && t->Enabled())
        size = t->PreferredSize();
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        // Minimums come last and beat preferred sizes: preferred 50 with minimum 80 gives 80. An
        // unset minimum of -1 does not change a size of zero or more.
        size = glm::max(size, vec2(e->minWidth, e->minHeight));
    }
    return size;
}

vec2 Layout::FlexibleSizeOf(RectTransform& r) {
    if (auto* e = r.object().GetComponent<LayoutElement>(); e && e->Enabled())
        return glm::max(vec2(e->flexibleWidth, e->flexibleHeight), vec2(0));
    return vec2(0);
}

void Layout::RebuildNow() {
    // Works on a copy, so a component joining or leaving during the rebuild cannot upset the loop,
    // and sorting leaves the shared list in joining order.
    std::vector<Component*> live = L().live;
    // Deepest first, so nested groups and fitters settle before the parents that measure them.
    // Equal depths keep their joining order.
    std::stable_sort(live.begin(), live.end(),
                     [](Component* a, Component* b) { return Depth(a->transform()) > Depth(b->transform()); });
    // Twice: a parent's arrangement can resize a child group, whose children then move.
    for (int pass = 0; pass < 2; ++pass)
        for (Component* c : live) {
            // An earlier step may have disabled a component that is still in the copy.
            if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
            if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) f->Fit();
            if (auto* f = dynamic_cast<ShrinkToFit*>(c)) f->Fit();
            if (auto* g = dynamic_cast<LayoutGroup*>(c)) g->Arrange();
        }
}

// These lists repeat the enumerators declared in the header, so the two must be changed together.
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)
ENGINE_ENUM(FitMode, Unconstrained, PreferredSize)
ENGINE_TYPE(Padding)
ENGINE_TYPE(LayoutElement)
ENGINE_TYPE(LayoutGroup)
ENGINE_TYPE(LinearLayoutGroup, LayoutGroup)
ENGINE_TYPE(HorizontalLayoutGroup, LinearLayoutGroup)
ENGINE_TYPE(VerticalLayoutGroup, LinearLayoutGroup)
ENGINE_TYPE(GridLayoutGroup, LayoutGroup)
ENGINE_TYPE(ContentSizeFitter)
ENGINE_TYPE(ShrinkToFit)

} // namespace engine
