#pragma once
/// The winter event's seasonal touches on a screen. A screen lists its modifiers on one
/// LimitedEventTemporaryContentModifier; when that wakes, each modifier puts the event's version in place while
/// the event runs, or undoes it once the event is over. They are applied once per wake, not when the event
/// ends later.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

struct LimitedEventSelector;

/// One seasonal change. Both steps do nothing unless a kind says otherwise.
class ContentModifier : public engine::Component {
public:
    virtual void ModifyTemporarily() {}
    virtual void Reset() {}
};

/// Switches an object on or off for the event (snow on a screen, a garland); nothing to undo, as the object's
/// own state in the content is the look without the event.
class ContentVisibilityModifier final : public ContentModifier {
public:
    engine::Handle<engine::Object> target;
    bool isActive = true;

    static void Describe(engine::Type<ContentVisibilityModifier>& type);

    void ModifyTemporarily() override;
};

class LimitedEventTemporaryContentModifier final : public engine::Component {
public:
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;
    /// Applied in this order.
    std::vector<engine::Handle<ContentModifier>> contentModifiers;
    bool isEventEnded = false;

    static void Describe(engine::Type<LimitedEventTemporaryContentModifier>& type);

    void Awake() override;
};

} // namespace game
