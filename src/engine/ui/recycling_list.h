#pragma once
/// A long vertical list in a scroll view that keeps only the cells in sight (and one either side): cells
/// scrolled out are moved to the other end and bound to their new index.
///
///     list.bind = [this](Object& cell, int index) { cell.GetComponent<CellShop>()->Show(items[index]); };
///     list.SetCount(items.size());
#include "engine/scene/component.h"
#include "engine/ui/scroll_rect.h"

#include <functional>
#include <vector>

namespace engine {

class RecyclingList final : public Component {
public:
    /// The cell template, copied as many times as fit in the view.
    Handle<Object> cell;
    float cellHeight = 200;
    float spacing = 0;
    float paddingTop = 0, paddingBottom = 0;
    /// Fills a cell for an index; called whenever a cell shows a new index.
    std::function<void(Object& cell, int index)> bind;

    static void Describe(engine::Type<RecyclingList>& type);

    void SetCount(int count);
    [[nodiscard]] int Count() const { return count_; }
    /// Re-binds every visible cell (the data changed).
    void RefreshCells();
    /// Scrolls so that the index is at the top of the view.
    void ScrollTo(int index);
    /// The visible cells and their indices, top first.
    [[nodiscard]] std::vector<std::pair<Object*, int>> VisibleCells() const;
    /// Cells ever made, visible or parked.
    [[nodiscard]] std::size_t CellCount() const { return cells_.size(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Slot {
        Handle<Object> object;
        int index = -1;
    };
    ScrollRect& Scroll();
    void Relayout(bool rebindAll);
    std::vector<Slot> cells_;
    int count_ = 0;
    float laidAt_ = 0; // the content's position at the last layout
    bool subscribed_ = false;
};

} // namespace engine
