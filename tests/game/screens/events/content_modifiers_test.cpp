// The winter event's seasonal changes on a screen: put in place while the event runs, undone once it is over.
#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/events/content_modifiers.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/sound_config.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace game;

/// Hears the transition's clip being handed over, as the transition screen does.
class ClipListener final : public engine::Component {
public:
    // Keeps one entry for each time the event is raised, so a clip handed over twice would show up
    // as a second entry.
    std::vector<std::shared_ptr<engine::AnimationClip>> heard;
    // The event is reached through the class and not through an object in the world, so it
    // outlives this listener. The subscription made here has to be undone in OnDestroy, or the
    // event would go on calling a listener destroyed by a clear of the world.
    void Awake() override { SpineContentModifier::modifySkeletonDataAssetEvent.Subscribe(this, &ClipListener::Hear); }
    void OnDestroy() override {
        SpineContentModifier::modifySkeletonDataAssetEvent.Unsubscribe(this, &ClipListener::Hear);
    }
    void Hear(std::shared_ptr<engine::AnimationClip> clip) { heard.push_back(std::move(clip)); }
};
ENGINE_TYPE(ClipListener, engine::Component)

std::shared_ptr<engine::Sprite> Picture() {
    // 4 by 4 pixels of four bytes make 64 bytes of 255. Two calls give equal pixels but different
    // sprites, and the tests compare the pointers, so they can tell the two pictures apart.
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    return std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(4, 4, engine::TextureFormat::Rgba8, px));
}

// Wake builds the screen and wakes it; the tests then look at the snow object, the image, the
// sound config and the listener, one place for each kind of modifier. The sound config belongs to
// the fixture and not to the world, so what a modifier does to it is still there when Wake runs
// again.
class SeasonalContent : public test::EngineTest {
protected:
    /// A screen with one modifier of each kind, woken with an event that ends on `endDate`.
    void Wake(const std::string& endDate) {
        auto& world = engine::World::Main();
        // Made ahead of the screen, so it is already subscribed when the spine modifier gets its
        // chance to hand over the clip.
        listener = &world.Create("Transition").AddComponent<ClipListener>();
        auto& screen = world.Create("Screen");
        // Off while it is being built: the modifiers need their targets, the selector and the
        // sound config, and these are set below, before the screen is switched on.
        screen.SetActive(false);
        snow = &world.Create("Snow", &screen.transform());
        // Starts hidden, so finding it active afterwards proves that the modifier showed it.
        snow->SetActive(false);
        auto& visibility = snow->AddComponent<ContentVisibilityModifier>();
        visibility.target = *snow;
        auto& play = world.Create("Play", &screen.transform(), std::make_unique<engine::RectTransform>());
        image = &play.AddComponent<engine::Image>();
        image->sprite = ownPicture;
        auto& swap = play.AddComponent<ImageContentModifier>();
        swap.target = *image;
        swap.temporaryContent = winterPicture;
        auto& sound = screen.AddComponent<SoundContentModifier>();
        sound.soundType = SoundType::PurchaseSucceed;
        sound.temporaryContent = winterJingle;
        auto& spine = play.AddComponent<SpineContentModifier>();
        spine.skeletonDataAsset = winterClip;

        auto event = std::make_shared<LimitedEventConfig>();
        event->endDate = endDate;
        auto selector = std::make_shared<LimitedEventSelector>();
        selector->currentActiveLimitedEvent = event;
        auto& seasonal = screen.AddComponent<LimitedEventTemporaryContentModifier>();
        seasonal.limitedEventSelector = selector;
        seasonal.soundConfig = sounds;
        seasonal.contentModifiers = {visibility, swap, sound, spine};
        screen.SetActive(true);
        modifier = &seasonal;
    }
    // The first clip stored for the purchase sound, or null when the type has no data or an empty
    // clip list, so a missing sound fails the comparison instead of crashing the test.
    [[nodiscard]] std::shared_ptr<engine::AudioClip> Jingle() const {
        const SoundData* data = sounds->GetSoundDataByType(SoundType::PurchaseSucceed);
        return data && !data->clips.empty() ? data->clips.front() : nullptr;
    }

    std::shared_ptr<engine::Sprite> ownPicture = Picture(), winterPicture = Picture();
    std::shared_ptr<engine::AudioClip> ownJingle, winterJingle;
    std::shared_ptr<engine::AnimationClip> winterClip = std::make_shared<engine::AnimationClip>();
    std::shared_ptr<SoundConfig> sounds = std::make_shared<SoundConfig>();
    // These four point into the world. Wake sets them, and they are good only until the world is
    // cleared; after that they must not be read before the next Wake.
    ClipListener* listener = nullptr;
    engine::Object* snow = nullptr;
    engine::Image* image = nullptr;
    LimitedEventTemporaryContentModifier* modifier = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ownJingle = engine::Assets::Load<engine::AudioClip>("sounds/PurchaseSucceed.ogg");
        winterJingle = engine::Assets::Load<engine::AudioClip>("sounds/event/PurchaseSucceed_Winter.ogg");
        // The config starts with the screen's own jingle alone, so Jingle() returns that clip
        // until winter data is added.
        sounds->soundData.push_back({SoundType::PurchaseSucceed, {ownJingle}});
    }
};

TEST_F(SeasonalContent, WhileTheEventRunsEveryModifierPutsTheWinterVersionInPlace) {
    Wake("01/01/2999");
    EXPECT_FALSE(modifier->isEventEnded);
    EXPECT_TRUE(snow->ActiveSelf());
    EXPECT_EQ(image->sprite, winterPicture);
    EXPECT_EQ(Jingle(), winterJingle);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard.front(), winterClip);
}

TEST_F(SeasonalContent, OnceTheEventIsOverTheScreenKeepsItsOwnLookAndTheWinterSoundsAreDropped) {
    // Left over from a screen that woke while the event still ran.
    sounds->AddLimitedEventTemporarySoundData(SoundType::PurchaseSucceed, {winterJingle});
    // One date is past and the other is no date at all, which must also count as over. The
    // leftover winter sound is added once, before the loop, so the first pass has to drop it and
    // the second finds only the screen's own.
    for (const char* endDate : {"01/01/2000", "not a date"}) {
        Wake(endDate);
        EXPECT_TRUE(modifier->isEventEnded) << endDate;
        EXPECT_FALSE(snow->ActiveSelf()) << endDate;
        EXPECT_EQ(image->sprite, ownPicture) << endDate;
        EXPECT_EQ(Jingle(), ownJingle) << endDate;
        EXPECT_TRUE(listener->heard.empty()) << endDate;
        // Removes the screen and its listener, so the next date starts with new objects and an
        // empty list of clips.
        engine::World::Main().Clear();
    }
}

} // namespace
