/*
 * Shows a long list through a few cell objects that are reused as the content scrolls. SetCount
 * sizes the content, then Relayout works out which rows are in view, hands them to cells and calls
 * bind where a cell took a new row. Relayout also runs when the scroll view reports a move, and
 * from LateUpdate when the content moved without a report. The view's height is read from the
 * content's parent, so that parent must be the view's rectangle.
 */
#include "engine/ui/recycling_list.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RecyclingList::Describe(engine::Type<RecyclingList>& type) {
    type.Field("cell", &RecyclingList::cell)
        .Field("cellHeight", &RecyclingList::cellHeight)
        .Field("spacing", &RecyclingList::spacing)
        .Field("paddingTop", &RecyclingList::paddingTop)
        .Field("paddingBottom", &RecyclingList::paddingBottom);
}

ScrollRect& RecyclingList::Scroll() {
    auto* s = GetComponent<ScrollRect>();
    if (!s || !s->content) throw std::logic_error("'" + object().Name() + "' lists cells but has no scroll view");
    // Subscribes on first use and only once; a second subscription would lay out twice for each
    // move.
    if (!subscribed_) {
        subscribed_ = true;
        s->scrolled.Subscribe(*this, [this](vec2) { Relayout(false); });
    }
    return *s;
}

void RecyclingList::Start() { Relayout(true); }

void RecyclingList::LateUpdate() {
    // Moves that bypass the scroll view (tweens, code) show too.
    if (auto* s = GetComponent<ScrollRect>(); s && s->content && s->content->AnchoredPosition().y != laidAt_)
        Relayout(false);
}

void RecyclingList::OnDestroy() { cells_.clear(); }

void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    RectTransform& content = *Scroll().content;
    // The content runs from the view's top downwards.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    // Ten cells of 200 with a spacing of 10 and no padding need 2000 + 90 = 2090, as spacing lies
    // between cells only.
    float height = paddingTop + paddingBottom + count_ * cellHeight + std::max(0, count_ - 1) * spacing;
    content.SetSizeDelta({0, height});
    Relayout(true);
}

void RecyclingList::RefreshCells() { Relayout(true); }

void RecyclingList::ScrollTo(int index) {
    RectTransform& content = *Scroll().content;
    float viewHeight = content.ParentRect().height;
    float top = paddingTop + float(std::clamp(index, 0, std::max(0, count_ - 1))) * (cellHeight + spacing);
    // The last rows cannot reach the top: with ten cells of 200 in a view of 600, row 9 asks for
    // 1800 but the content stops at 1400.
    float maxTop = std::max(0.f, content.Size().y - viewHeight);
    content.SetAnchoredPosition({content.AnchoredPosition().x, std::min(top, maxTop)});
    Scroll().StopMovement();
    // Setting the position directly does not raise `scrolled`, so the layout is asked for here.
    Relayout(false);
}

std::vector<std::pair<Object*, int>> RecyclingList::VisibleCells() const {
    std::vector<std::pair<Object*, int>> out;
    for (const Slot& s : cells_)
        if (s.index >= 0 && s.object) out.emplace_back(s.object.Get(), s.index);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

void RecyclingList::Relayout(bool rebindAll) {
    ScrollRect& scroll = Scroll();
    RectTransform& content = *scroll.content;
    Object* tmpl = cell.Get();
    if (!tmpl) return;
    float viewHeight = content.ParentRect().height;
    float stride = cellHeight + spacing;
    float scrolledBy = content.AnchoredPosition().y; // how far the content moved up
    laidAt_ = scrolledBy;
    // One extra row on each side: with a stride of 200, no padding, a view of 600 and a scroll of
    // 500, floor(2.5) - 1 = 1 and floor(5.5) + 1 = 6, so rows 1 to 6 get cells.
    int first = std::max(0, int(std::floor((scrolledBy - paddingTop) / stride)) - 1);
    int last = std::min(count_ - 1, int(std::floor((scrolledBy + viewHeight - paddingTop) / stride)) + 1);
    int wanted = std::max(0, last - first + 1);
    // All growth happens before the pointers in `free` are taken, since push_back may move the
    // slots. With at least `wanted` slots, `free` has one for each row not yet taken.
    while (int(cells_.size()) < wanted) {
        Object& made = Instantiate(*tmpl, &content);
        made.SetActive(true);
        cells_.push_back({Handle<Object>(&made), -1});
    }
    // Cells whose index is still in range keep it; the rest take the indices left over.
    std::vector<bool> taken(std::size_t(std::max(wanted, 0)), false);
    std::vector<Slot*> free;
    for (Slot& s : cells_) {
        if (s.index >= first && s.index <= last && !taken[std::size_t(s.index - first)])
            taken[std::size_t(s.index - first)] = true;
        else
            free.push_back(&s);
    }
    std::size_t next = 0;
    for (int i = first; i <= last; ++i) {
        if (taken[std::size_t(i - first)]) continue;
        Slot* s = free[next++];
        // Row 3 is stored as -5 and read back as -2 - (-5) = 3. Starting at -2 keeps row 0 apart
        // from -1, which means parked.
        s->index = -2 - i; // marks a fresh binding below
    }
    for (; next < free.size(); ++next)
        free[next]->index = -1;
    for (Slot& s : cells_) {
        Object* o = s.object.Get();
        if (!o) continue;
        bool fresh = s.index <= -2;
        if (fresh) s.index = -2 - s.index;
        if (s.index < 0) {
            o->SetActive(false);
            continue;
        }
        o->SetActive(true);
        if (auto* r = RectOf(*o)) {
            r->SetAnchorMin({0, 1});
            r->SetAnchorMax({1, 1});
            r->SetPivot({0.5f, 1});
            r->SetSizeDelta({r->SizeDelta().x, cellHeight});
            r->SetAnchoredPosition({r->AnchoredPosition().x, -(paddingTop + float(s.index) * stride)});
        }
        // Runs once the cell is active and placed, so bind sees its new rectangle.
        if ((fresh || rebindAll) && bind) Guarded("list cell", [&] { bind(*o, s.index); });
    }
}

ENGINE_TYPE(RecyclingList)

} // namespace engine
