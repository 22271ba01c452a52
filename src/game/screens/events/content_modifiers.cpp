#include "game/screens/events/content_modifiers.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"

namespace game {

ENGINE_TYPE(ContentModifier, engine::Component)

void ContentVisibilityModifier::Describe(engine::Type<ContentVisibilityModifier>& type) {
    type.Field("target", &ContentVisibilityModifier::target).Field("isActive", &ContentVisibilityModifier::isActive);
}
ENGINE_TYPE(ContentVisibilityModifier, ContentModifier)

void ContentVisibilityModifier::ModifyTemporarily() {
    if (engine::Object* object = target.Get()) object->SetActive(isActive);
}

void LimitedEventTemporaryContentModifier::Describe(engine::Type<LimitedEventTemporaryContentModifier>& type) {
    type.Field("limitedEventSelector", &LimitedEventTemporaryContentModifier::limitedEventSelector)
        .Field("contentModifiers", &LimitedEventTemporaryContentModifier::contentModifiers)
        .Field("isEventEnded", &LimitedEventTemporaryContentModifier::isEventEnded);
}
ENGINE_TYPE(LimitedEventTemporaryContentModifier, engine::Component)

void LimitedEventTemporaryContentModifier::Awake() {
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    // With no event to ask, the screens stay as the content draws them.
    isEventEnded = !event || event->IsEventEnded();
    for (const auto& handle : contentModifiers) {
        ContentModifier* modifier = handle.Get();
        if (!modifier) continue;
        if (isEventEnded)
            modifier->Reset();
        else
            modifier->ModifyTemporarily();
    }
}

} // namespace game
