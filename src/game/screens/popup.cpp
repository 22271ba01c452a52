#include "game/screens/popup.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/services/ads/ad_buttons.h"
#include "game/state/config_controller.h"
#include "game/state/observer.h"

namespace game {

namespace {

/// Whether a component below a screen is drawn while the screen is: enabled, on objects switched on up to the
/// screen. A template's answer is its copy's once shown.
bool ShownWith(const engine::Component& part, const engine::Object& screen) {
    if (!part.Enabled()) return false;
    for (const engine::Transform* at = &part.object().transform(); at && &at->object() != &screen; at = at->Parent())
        if (!at->object().ActiveSelf()) return false;
    return true;
}

/// Every sprite a part names in its fields: an image's own, and those it swaps in (a locked button's look).
void AddNamedSprites(const engine::Component& part, std::vector<std::shared_ptr<engine::Texture>>& pictures) {
    const engine::TypeInfo* type = part.Type();
    if (!type) return;
    void* fields = const_cast<engine::Component*>(&part);
    type->ForEachField([&](const engine::FieldInfo& field) {
        if (!field.valueClass || *field.valueClass != typeid(std::shared_ptr<engine::Sprite>)) return;
        if (const auto& sprite = *static_cast<const std::shared_ptr<engine::Sprite>*>(field.address(fields)))
            pictures.push_back(sprite->GetTexture());
    });
}

/// The images with pictures that a screen draws now.
std::vector<const engine::Image*> ShownImages(const engine::Object& screen) {
    std::vector<const engine::Image*> shown;
    for (const engine::Image* image : screen.GetComponentsInChildren<engine::Image>(true))
        if (image->sprite && ShownWith(*image, screen)) shown.push_back(image);
    return shown;
}

/// Asks the decoders first for the pictures a screen draws now that are not on the device at the detail it draws
/// them at: its images tell first how large their layout draws them, so that a picture stretched past its smaller
/// copy comes whole before the screen shows rather than in its first frames. Whether any was missing.
bool DecodeMissing(const engine::Object& screen) {
    for (const engine::Image* image : ShownImages(screen))
        image->TellDrawnSize();
    std::vector<std::shared_ptr<engine::Texture>> pictures = Popup::Pictures(screen, true);
    std::erase_if(pictures, [](const auto& t) { return t->ReadyToDraw(); });
    engine::Texture::DecodeFirst(pictures);
    return !pictures.empty();
}

/// The screens held for their pictures, in the order they were shown.
std::vector<engine::Handle<Popup>>& HeldScreens() {
    static std::vector<engine::Handle<Popup>> held;
    return held;
}

} // namespace

ENGINE_ENUM(ShowAnimationType, Fade)
ENGINE_ENUM(HideAnimationType, Fade)

void Popup::Describe(engine::Type<Popup>& type) {
    type.Field("useShowAnimation", &Popup::useShowAnimation)
        .Field("showAnimationType", &Popup::showAnimationType)
        .Field("useHideAnimation", &Popup::useHideAnimation)
        .Field("hideAnimationType", &Popup::hideAnimationType)
        .Field("useAnimation", &Popup::useAnimation)
        .Field("nativeAdsObject", &Popup::nativeAdsObject)
        .Field("nativeAdPlacement", &Popup::nativeAdPlacement);
}

std::vector<std::shared_ptr<engine::Texture>> Popup::Pictures(const engine::Object& screen, bool shownOnly) {
    const auto wanted = [&screen, shownOnly](const engine::Component& part) {
        return !shownOnly || ShownWith(part, screen);
    };
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    if (shownOnly) {
        for (const engine::Image* image : ShownImages(screen))
            pictures.push_back(image->sprite->GetTexture());
    } else {
        for (const engine::Component* part : screen.GetComponentsInChildren<engine::Component>(true))
            AddNamedSprites(*part, pictures);
    }
    for (const engine::MeshRenderer* mesh : screen.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (wanted(*mesh))
            for (const auto& material : mesh->Materials())
                if (material) {
                    pictures.push_back(material->texture);
                    pictures.push_back(material->overlay);
                }
    std::erase_if(pictures, [](const auto& t) { return !t; });
    return pictures;
}

engine::CanvasGroup* Popup::CanvasGroup() const { return GetComponent<engine::CanvasGroup>(); }
engine::Canvas* Popup::Canvas() const { return GetComponent<engine::Canvas>(); }

float Popup::FadeSeconds() {
    static const GameConfig defaults;
    const GameConfig* tuning = ConfigController::Game();
    return (tuning ? *tuning : defaults).durationPopup;
}

void Popup::SetAlpha(float alpha) const {
    if (auto* group = CanvasGroup()) group->alpha = alpha;
}

void Popup::Awake() {
    if ((useShowAnimation || useHideAnimation) && !CanvasGroup()) object().AddComponent<engine::CanvasGroup>();
    if (nativeAdsObject.Get())
        Observer::SetPlacementForNativeAds.Subscribe(*this, [this] {
            if (NativeAdsObject* ad = nativeAdsObject.Get()) ad->placement = nativeAdPlacement;
        });
}

void Popup::Show() {
    // A fade or hold still running belongs to an earlier show or hide; its end must not act on this one.
    fade_.Kill();
    EndHold();
    BeforeShow();
    object().SetActive(true);
    const bool held = HoldForPictures();
    if (!useShowAnimation) {
        AfterShown();
        return;
    }
    if (!held) StartShowing();
}

bool Popup::HoldForPictures() {
    if (!engine::Texture::DecodingAhead() || !DecodeMissing(object())) return false;
    if (!CanvasGroup()) object().AddComponent<engine::CanvasGroup>();
    engine::CanvasGroup& group = *CanvasGroup();
    heldAlpha_ = useShowAnimation ? 1.0f : group.alpha;
    heldInteractable_ = group.interactable;
    group.alpha = 0;
    group.interactable = false;
    holdUntil_ = engine::Clock::Main().FrameCount() + kHoldFrames;
    static const bool hooked = [] {
        engine::World::Main().AddHook(engine::Phase::Update, engine::kComponentOrder, LookAtHeldScreens);
        return true;
    }();
    (void)hooked;
    HeldScreens().emplace_back(this);
    return true;
}

void Popup::LookAtHeldScreens() {
    // A copy: a screen that shows leaves the list, and its show may hold another.
    const std::vector<engine::Handle<Popup>> held = HeldScreens();
    for (const engine::Handle<Popup>& handle : held) {
        Popup* popup = handle.Get();
        if (!popup || !popup->IsWaitingForPictures()) continue;
        if (DecodeMissing(popup->object()) && engine::Clock::Main().FrameCount() < popup->holdUntil_) continue;
        popup->EndHold();
        popup->StartShowing();
    }
    std::erase_if(HeldScreens(), [](const engine::Handle<Popup>& h) { return !h.Get(); }); // destroyed while held
}

bool Popup::EndHold() {
    if (!IsWaitingForPictures()) return false;
    holdUntil_ = -1;
    std::erase_if(HeldScreens(), [this](const engine::Handle<Popup>& h) { return !h.Get() || h.Get() == this; });
    if (auto* group = CanvasGroup()) group->interactable = heldInteractable_;
    return true;
}

void Popup::StartShowing() {
    if (!useShowAnimation) {
        SetAlpha(heldAlpha_);
        return;
    }
    SetAlpha(0);
    fade_ = Tweens().Value(0.0f, 1.0f, FadeSeconds(), [this](float a) { SetAlpha(a); }).OnComplete([this] {
        AfterShown();
    });
}

void Popup::Hide() {
    fade_.Kill();
    // Hidden before it was ever drawn: its alpha is put back for the next show (a fade-out from 0 ends at 1).
    if (EndHold() && !useHideAnimation) SetAlpha(heldAlpha_);
    BeforeHide();
    if (!useHideAnimation) {
        object().SetActive(false);
        AfterHidden();
        return;
    }
    const float from = CanvasGroup() ? CanvasGroup()->alpha : 1.0f;
    fade_ = Tweens().Value(from, 0.0f, FadeSeconds(), [this](float a) { SetAlpha(a); }).OnComplete([this] {
        SetAlpha(1);
        object().SetActive(false);
        AfterHidden();
    });
}

// The framework has a popup of its own; the registry keeps one name a type, so this base goes by its full name.
[[maybe_unused]] static const engine::TypeInfo& popupType = engine::RegisterType<Popup>("game::Popup");

} // namespace game
