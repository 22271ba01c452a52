#pragma once
/// The winter event's seasonal touches on a screen. A screen lists its modifiers on one
/// LimitedEventTemporaryContentModifier; when that wakes, each modifier puts the event's version in place while
/// the event runs, or undoes it once the event is over. They are applied once per wake, not when the event
/// ends later.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/sound_config.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class Image;
class Object;
class Sprite;
struct AnimationClip;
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

/// Shows the event's picture in an image (a wintry Play button, the loading backdrop under snow). Nothing to
/// undo: the image keeps the content's own picture until it is changed.
class ImageContentModifier final : public ContentModifier {
public:
    engine::Handle<engine::Image> target;
    std::shared_ptr<engine::Sprite> temporaryContent;

    static void Describe(engine::Type<ImageContentModifier>& type);

    void ModifyTemporarily() override;
};

/// Plays the event's clip for one sound id while the event runs. Undoing drops every seasonal sound at once.
class SoundContentModifier final : public ContentModifier {
public:
    SoundType soundType = SoundType::BG_Ingame;
    std::shared_ptr<engine::AudioClip> temporaryContent;
    /// The sound table the override goes into, given by the screen's LimitedEventTemporaryContentModifier.
    std::shared_ptr<SoundConfig> soundConfig;

    static void Describe(engine::Type<SoundContentModifier>& type);

    void Setup(std::shared_ptr<SoundConfig> config) { soundConfig = std::move(config); }
    void ModifyTemporarily() override;
    void Reset() override;
};

/// Hands the event's version of the level transition to the transition screen, which plays it in place of its
/// own closing clip. The screen must be listening already: put this on the transition screen itself.
class SpineContentModifier final : public ContentModifier {
public:
    std::shared_ptr<engine::AnimationClip> skeletonDataAsset;

    static inline engine::Event<std::shared_ptr<engine::AnimationClip>> modifySkeletonDataAssetEvent;

    static void Describe(engine::Type<SpineContentModifier>& type);

    void ModifyTemporarily() override;
};

class LimitedEventTemporaryContentModifier final : public engine::Component {
public:
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;
    /// Applied in this order.
    std::vector<engine::Handle<ContentModifier>> contentModifiers;
    /// Handed to every SoundContentModifier of the list before it acts.
    std::shared_ptr<SoundConfig> soundConfig;
    bool isEventEnded = false;

    static void Describe(engine::Type<LimitedEventTemporaryContentModifier>& type);

    void Awake() override;
};

} // namespace game
