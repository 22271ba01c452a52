/*
 * Applies or undoes a screen's event content in a single pass made by
 * LimitedEventTemporaryContentModifier::Awake. It asks the selector for the current event, decides
 * once whether that event is over, and then calls ModifyTemporarily or Reset on each listed entry
 * through the ContentModifier base. Sound entries depend on this pass for their sound table, which
 * they must have before either call.
 */
#include "game/screens/events/content_modifiers.h"

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/sound_config.h"

namespace game {

ENGINE_TYPE(ContentModifier, engine::Component)

void ContentVisibilityModifier::Describe(engine::Type<ContentVisibilityModifier>& type) {
    type.Field("target", &ContentVisibilityModifier::target).Field("isActive", &ContentVisibilityModifier::isActive);
}
ENGINE_TYPE(ContentVisibilityModifier, ContentModifier)

void ContentVisibilityModifier::ModifyTemporarily() {
    if (engine::Object* object = target.Get()) object->SetActive(isActive);
}

void ImageContentModifier::Describe(engine::Type<ImageContentModifier>& type) {
    type.Field("target", &ImageContentModifier::target)
        .Field("temporaryContent", &ImageContentModifier::temporaryContent);
}
ENGINE_TYPE(ImageContentModifier, ContentModifier)

void ImageContentModifier::ModifyTemporarily() {
    if (engine::Image* image = target.Get()) image->sprite = temporaryContent;
}

void SoundContentModifier::Describe(engine::Type<SoundContentModifier>& type) {
    type.Field("soundType", &SoundContentModifier::soundType)
        .Field("temporaryContent", &SoundContentModifier::temporaryContent);
}
ENGINE_TYPE(SoundContentModifier, ContentModifier)

void SoundContentModifier::ModifyTemporarily() {
    // Without a clip nothing is added, so the sound id keeps what the table already gives it.
    if (soundConfig && temporaryContent) soundConfig->AddLimitedEventTemporarySoundData(soundType, {temporaryContent});
}

void SoundContentModifier::Reset() {
    // The call names no sound id, so with several sound entries the first Reset has already
    // cleared them all and the later ones repeat it.
    if (soundConfig) soundConfig->ClearLimitedEventTemporarySoundData();
}

void SpineContentModifier::Describe(engine::Type<SpineContentModifier>& type) {
    type.Field("skeletonDataAsset", &SpineContentModifier::skeletonDataAsset);
}
ENGINE_TYPE(SpineContentModifier, ContentModifier)

void SpineContentModifier::ModifyTemporarily() {
    // The event is static, so it reaches all current listeners, not one chosen screen. A missing
    // clip is not raised, which spares listeners a null from here.
    if (skeletonDataAsset) modifySkeletonDataAssetEvent.Raise(skeletonDataAsset);
}

void LimitedEventTemporaryContentModifier::Describe(engine::Type<LimitedEventTemporaryContentModifier>& type) {
    type.Field("limitedEventSelector", &LimitedEventTemporaryContentModifier::limitedEventSelector)
        .Field("contentModifiers", &LimitedEventTemporaryContentModifier::contentModifiers)
        .Field("soundConfig", &LimitedEventTemporaryContentModifier::soundConfig)
        .Field("isEventEnded", &LimitedEventTemporaryContentModifier::isEventEnded);
}
ENGINE_TYPE(LimitedEventTemporaryContentModifier, engine::Component)

void LimitedEventTemporaryContentModifier::Awake() {
    // A missing selector is treated like a selector with no current event. The result overwrites
    // any isEventEnded value set beforehand.
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    // With no event to ask, the screens stay as the content draws them.
    isEventEnded = !event || event->IsEventEnded();
    for (const auto& handle : contentModifiers) {
        ContentModifier* modifier = handle.Get();
        // An entry whose handle is empty is skipped and the rest of the list still runs.
        if (!modifier) continue;
        // Done before the choice below because both sound steps need the table: without it, Reset
        // would leave the event's sounds in place.
        if (auto* sound = dynamic_cast<SoundContentModifier*>(modifier)) sound->Setup(soundConfig);
        if (isEventEnded)
            modifier->Reset();
        else
            modifier->ModifyTemporarily();
    }
}

} // namespace game
