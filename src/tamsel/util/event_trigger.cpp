#include "tamsel/util/event_trigger.h"

#include "engine/content/type.h"

namespace Tamsel {

ENGINE_TYPE(EventTrigger)

EventTrigger::Entry* EventTrigger::EntryFor(PointerEventType type, bool create) {
    for (Entry& entry : triggers_)
        if (entry.eventID == type) return &entry;
    if (!create) return nullptr;
    triggers_.emplace_back().eventID = type;
    return &triggers_.back();
}

void EventTrigger::Raise(PointerEventType type, engine::PointerEvent& e) {
    Entry* entry = EntryFor(type, false);
    if (!entry) {
        e.unhandled = true;
        return;
    }
    entry->callback.Raise(e);
}

} // namespace Tamsel
