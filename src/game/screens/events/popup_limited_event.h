#pragma once
/// The winter event's screen: the bells collected and a row per reward of the track, each claimed with
/// bells while the event runs.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Object;
class RectTransform;
class Text;
template <class T> class Type;
} // namespace engine

namespace Tamsel {
class UIButton;
}

namespace game {

struct EventItemCounter;
struct LimitedEventItemData;
struct LimitedEventSelector;

/// One reward of the track.
class NoelEventItemUI final : public engine::Component {
public:
    /// Raised by a claim, so that the screen refreshes its count and every row.
    static inline engine::Event<> updateEventItemCounterTextEvent;

    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::Image> rewardImage;
    engine::Handle<engine::Text> bellCostText;
    engine::Handle<engine::Object> claimButton;
    engine::Handle<engine::Object> disabledButton;
    engine::Handle<engine::Object> isClaimedTick;
    std::shared_ptr<EventItemCounter> eventItemCounter;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<NoelEventItemUI>& type);

    void Setup(const LimitedEventItemData& data);
    void Claim();
    /// An outfit is owned when its first piece is, a makeup reward when its record is; a reward with
    /// neither is not owned.
    [[nodiscard]] static bool IsOwned(const LimitedEventItemData& data);

private:
    const LimitedEventItemData* data_ = nullptr;
};

class PopupLimitedEvent final : public Popup {
public:
    static inline engine::Event<> onPopupLimitedEventOpenedEvent;

    engine::Handle<engine::Text> eventItemCounterText;
    std::vector<engine::Handle<NoelEventItemUI>> itemsEventNoelUI;
    engine::Handle<engine::Object> eventEndedText;
    std::shared_ptr<EventItemCounter> eventItemCounter;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<PopupLimitedEvent>& type);

    void UpdateEventItemCounterText();
    void ResetState();
    void OnClickBack();
    /// A shop cell opens this screen over the shop; back then returns to it.
    void OnTransitionFromShop() { _isTransitionFromShop = true; }

    void Awake() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void AfterShown() override;

private:
    void SetupRows();

    bool _isTransitionFromShop = false;
    bool isEventEnded = false;
};

} // namespace game
