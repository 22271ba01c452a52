#pragma once
/// Pointer events of an interface element passed to listeners by kind. A kind without an entry passes on to
/// the element's ancestors, as if the trigger were not there.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

#include <deque>

namespace Tamsel {

enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

class EventTrigger final : public engine::Component, public engine::PointerHandler {
public:
    struct Entry {
        PointerEventType eventID;
        engine::Event<engine::PointerEvent&> callback;
    };
    /// Entries in the order they were made.
    [[nodiscard]] const std::deque<Entry>& Triggers() const { return triggers_; }
    /// The first entry of the kind; a new one at the end when there is none and `create`, else null.
    Entry* EntryFor(PointerEventType type, bool create);

    void OnPointerEnter(engine::PointerEvent& e) override { Raise(PointerEventType::PointerEnter, e); }
    void OnPointerExit(engine::PointerEvent& e) override { Raise(PointerEventType::PointerExit, e); }
    void OnPointerDown(engine::PointerEvent& e) override { Raise(PointerEventType::PointerDown, e); }
    void OnPointerUp(engine::PointerEvent& e) override { Raise(PointerEventType::PointerUp, e); }
    void OnPointerClick(engine::PointerEvent& e) override { Raise(PointerEventType::PointerClick, e); }
    void OnBeginDrag(engine::PointerEvent& e) override { Raise(PointerEventType::BeginDrag, e); }
    void OnDrag(engine::PointerEvent& e) override { Raise(PointerEventType::Drag, e); }
    void OnEndDrag(engine::PointerEvent& e) override { Raise(PointerEventType::EndDrag, e); }

private:
    void Raise(PointerEventType type, engine::PointerEvent& e);
    // A deque keeps entries in place as more are added, and events cannot move.
    std::deque<Entry> triggers_;
};

} // namespace Tamsel
