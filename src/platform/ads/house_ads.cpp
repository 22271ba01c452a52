/*
 * Draws house ads on a canvas layer that is built when first needed and tracked in one static
 * Layer. Opening a screen instantiates its kind's template under that canvas, attaches the
 * component that times it and wires its buttons, and returns an id by which callers place, query
 * or remove it. The player's close goes through the same removal and then reports the seconds.
 * Whenever a screen comes or goes, the freeze is worked out anew from the list of standing
 * screens, so that list must be up to date before UpdateFreeze runs.
 */
#include "platform/ads/house_ads.h"

#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

const char* TemplateOf(HouseAdKind kind) {
    switch (kind) {
    case HouseAdKind::Banner:
        return "prefabs/house_ads/banner.yaml";
    case HouseAdKind::Interstitial:
        return "prefabs/house_ads/interstitial.yaml";
    case HouseAdKind::Rewarded:
        return "prefabs/house_ads/rewarded.yaml";
    case HouseAdKind::RewardedInterstitial:
        return "prefabs/house_ads/rewarded_interstitial.yaml";
    case HouseAdKind::AppOpen:
        return "prefabs/house_ads/app_open.yaml";
    case HouseAdKind::NativeFullScreen:
        return "prefabs/house_ads/native_full_screen.yaml";
    case HouseAdKind::NativeBanner:
        return "prefabs/house_ads/native_banner.yaml";
    case HouseAdKind::PopupCard:
        return "prefabs/house_ads/popup_card.yaml";
    case HouseAdKind::AudioIcon:
        return "prefabs/house_ads/audio_icon.yaml";
    }
    // The switch has no default, so a compiler can warn about a kind without a template; this
    // return covers values outside the enum.
    return "prefabs/house_ads/interstitial.yaml";
}

void UpdateFreeze();

/// One screen on the layer: counts its own real time, wakes its close button, reports the close.
class HouseAdScreen final : public engine::Component {
public:
    int id = 0;
    HouseAdKind kind = HouseAdKind::Interstitial;
    HouseAds::Closed closed;
    std::function<void()> clicked;
    double shown = 0;

    [[nodiscard]] bool MayClose() const { return shown >= HouseAds::CloseDelay(kind); }

    void Awake() override {
        if (auto* close = Find<engine::Button>("Close")) {
            close->clicked.Subscribe(*this, [this] { Close(); });
            close->interactable = HouseAds::CloseDelay(kind) <= 0;
        }
        if (auto* body = Find<engine::Button>("Body"))
            body->clicked.Subscribe(*this, [this] {
                if (clicked) clicked();
            });
        Refresh();
    }
    void Update() override {
        // Counts unscaled time, because a full-screen ad sets the time scale to 0 and scaled time
        // would never reach the close delay.
        shown += engine::Clock::Main().UnscaledDeltaTime();
        Refresh();
    }
    /// However it goes (closed, removed, or the whole scene cleared under it), the freeze follows what stands.
    void OnDestroy() override;
    void Close() {
        if (!MayClose()) return;
        // Remove destroys this component, so the callback and the time are taken into locals first
        // and no member may be touched afterwards. Reporting last means the callback already finds
        // this screen gone and the freeze updated.
        auto report = std::move(closed);
        double seconds = shown;
        HouseAds::Remove(id);
        if (report) report(seconds);
    }

private:
    template <class T> T* Find(std::string_view path) const {
        auto* t = transform().Find(path);
        return t ? t->object().GetComponent<T>() : nullptr;
    }
    void Refresh() {
        if (auto* close = Find<engine::Button>("Close")) close->interactable = MayClose();
        if (auto* countdown = Find<engine::Text>("Countdown")) {
            const bool rewarded = kind == HouseAdKind::Rewarded || kind == HouseAdKind::RewardedInterstitial;
            // Rounded up, so the count never shows 0: at 0 s it reads 5, at 4.2 s the remaining
            // 0.8 reads 1, and from 5 s the earned text takes over. Other kinds get an empty text.
            const double left = HouseAds::kRewardSeconds - shown;
            std::string text;
            if (left > 0 && rewarded)
                text = engine::Localization::Translate("Services/Ads/RewardIn",
                                                       {{"value", std::to_string(static_cast<int>(std::ceil(left)))}});
            else if (rewarded)
                text = engine::Localization::Translate("Services/Ads/RewardEarned");
            countdown->SetText(text);
        }
    }
};

// timeScale means something only while frozen is set. nextId keeps counting through Reset and a
// rebuilt layer, so an old id does not come to name a newer screen.
struct Layer {
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Canvas> canvas;
    std::vector<engine::Handle<HouseAdScreen>> screens;
    int nextId = 1;
    bool frozen = false;
    float timeScale = 1;
};

Layer& State() {
    static Layer layer;
    return layer;
}

engine::Canvas& Canvas() {
    auto& s = State();
    // The handles turn empty if the layer is destroyed from elsewhere; it is then built again and
    // the old screens are forgotten.
    if (!s.root || !s.canvas) {
        auto& root = engine::Instantiate(std::string_view(HouseAds::kLayerTemplate));
        root.SetPersistent(true);
        s.root = engine::Handle<engine::Object>(root);
        auto* canvas = root.GetComponentInChildren<engine::Canvas>(true);
        if (!canvas) throw std::runtime_error(std::string(HouseAds::kLayerTemplate) + " has no Canvas");
        canvas->sortingOrder = HouseAds::kSortingOrder;
        s.canvas = engine::Handle<engine::Canvas>(*canvas);
        s.screens.clear();
    }
    return *s.canvas;
}

// Callers that read h->id or h->kind without a check need this to have run first.
void Prune() {
    auto& screens = State().screens;
    screens.erase(std::remove_if(screens.begin(), screens.end(), [](auto& h) { return !h; }), screens.end());
}

/// Freezes the game while any full-screen ad stands; gives the time scale back after the last.
void UpdateFreeze() {
    auto& s = State();
    bool any = HouseAds::AnyFullScreen();
    auto& clock = engine::Clock::Main();
    // The scale is saved only on the step from no full-screen ad to one. With the game at 0.5, the
    // first ad saves 0.5 and sets 0, a second changes nothing, and the last to go restores 0.5.
    if (any && !s.frozen) {
        s.timeScale = clock.TimeScale();
        clock.SetTimeScale(0);
        s.frozen = true;
    } else if (!any && s.frozen) {
        clock.SetTimeScale(s.timeScale);
        s.frozen = false;
    }
}

void HouseAdScreen::OnDestroy() {
    // Leaves the list before the freeze is decided, or a dying full-screen ad could still count as
    // standing.
    std::erase_if(State().screens, [this](auto& h) { return !h || h.Get() == this; });
    UpdateFreeze();
}

} // namespace

int HouseAds::Open(HouseAdKind kind, Closed closed, std::function<void()> clicked) {
    auto& canvas = Canvas();
    auto& s = State();
    const int id = s.nextId++;
    auto& object = engine::Instantiate(std::string_view(TemplateOf(kind)), &canvas.transform());
    // Awake runs inside AddComponent, so the fields are set through a handle-free path first.
    auto screen = std::make_unique<HouseAdScreen>();
    screen->id = id;
    screen->kind = kind;
    screen->closed = std::move(closed);
    screen->clicked = std::move(clicked);
    auto& added = static_cast<HouseAdScreen&>(object.AddComponent(std::move(screen)));
    // The list keeps the order of opening. CloseTop takes its last full-screen entry as the
    // topmost, and the loop below raises the full-screen ads in turn so they keep their order
    // among themselves.
    s.screens.emplace_back(added);
    // A full-screen ad covers the whole layer: a banner or card opened while one stands goes beneath it.
    if (!IsFullScreen(kind))
        for (auto& h : s.screens)
            if (h && IsFullScreen(h->kind)) h->transform().SetAsLastSibling();
    // Must follow the insertion, since the freeze is decided from the list.
    UpdateFreeze();
    return id;
}

void HouseAds::PlaceOnScreen(int id, engine::Rect pixels) {
    Prune();
    auto& canvas = Canvas();
    for (auto& h : State().screens) {
        if (h->id != id) continue;
        auto* rect = engine::RectOf(h->object());
        if (!rect) return;
        // The layer's rectangle is the screen in its reference units.
        const float perUnit = std::max(canvas.ScaleFactor(), 1e-6f);
        // With anchors and pivot at the lower left, position and size are plain offsets. At 2
        // pixels per unit, a 400 by 200 rectangle at (100, 50) becomes 200 by 100 units at (50,
        // 25).
        rect->SetAnchorMin(engine::vec2(0));
        rect->SetAnchorMax(engine::vec2(0));
        rect->SetPivot(engine::vec2(0));
        rect->SetAnchoredPosition(pixels.Min() / perUnit);
        rect->SetSizeDelta(engine::vec2(pixels.width, pixels.height) / perUnit);
        return;
    }
}

void HouseAds::Remove(int id) {
    Prune();
    for (auto& h : State().screens)
        if (h->id == id) {
            // OnDestroy erases from the very list this loop walks, so the loop has to stop right
            // here.
            h->object().DestroyImmediate();
            break;
        }
    Prune();
    UpdateFreeze();
}

bool HouseAds::CloseTop() {
    Prune();
    auto& screens = State().screens;
    for (auto i = screens.rbegin(); i != screens.rend(); ++i)
        if (IsFullScreen((*i)->kind)) {
            // A topmost ad that may not close yet ends the search; one beneath it is not tried.
            if (!(*i)->MayClose()) return false;
            (*i)->Close();
            return true;
        }
    return false;
}

bool HouseAds::AnyFullScreen() {
    Prune();
    return std::any_of(State().screens.begin(), State().screens.end(), [](auto& h) { return IsFullScreen(h->kind); });
}

bool HouseAds::IsOpen(int id) {
    Prune();
    return std::any_of(State().screens.begin(), State().screens.end(), [id](auto& h) { return h->id == id; });
}

double HouseAds::CloseDelay(HouseAdKind kind) {
    switch (kind) {
    // The rewarded kinds may be closed at any time; only the reward waits.
    case HouseAdKind::Banner:
    case HouseAdKind::NativeBanner:
    case HouseAdKind::PopupCard:
    case HouseAdKind::AudioIcon:
    case HouseAdKind::Rewarded:
    case HouseAdKind::RewardedInterstitial:
        return 0;
    default:
        return 1;
    }
}

void HouseAds::Reset() {
    auto& s = State();
    if (s.root) s.root->DestroyImmediate();
    s.root = {};
    s.canvas = {};
    s.screens.clear();
    // The screens' OnDestroy may already have given the time back and cleared the flag; this
    // covers a freeze that is still marked.
    if (s.frozen) engine::Clock::Main().SetTimeScale(s.timeScale);
    s.frozen = false;
}

} // namespace platform
