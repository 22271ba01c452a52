/*
 * Keeps a stack of popups and runs each one from display to dismissal. Popup::ShowInstance covers
 * the old top, pushes the new popup and calls its Show, which starts a coroutine that waits for a
 * close button, the back key or a stop request. A dismissal by the user goes from that coroutine
 * to Popup::Close, which pops the entry and calls UIPopup::Close; a close from outside takes the
 * same road but first stops the coroutine's waits and sets closedByStack_, so the stack is not
 * popped twice. Hiding ends in a second coroutine, which switches the popup off once
 * canActuallyClose_ is set.
 */
#include "tamsel/ui/popup.h"

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/core/runtime.h"
#include "tamsel/tween/shortcuts.h"
#include "tamsel/tween/tween_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Tamsel::UI {
namespace {

constexpr int kSortingStep = 10;

} // namespace

// --- the stack ---

std::string Popup::KeyOf(const std::type_info& type) {
    // The key names both the cache entry and the template path. A type missing from the registry
    // falls back to type.name(), whose text depends on the compiler.
    const engine::TypeInfo* info = engine::Registry::ForClass(std::type_index(type));
    return info ? info->Name() : type.name();
}

std::string Popup::PathOf(const std::string& key) {
    std::string snake;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        // An underscore goes only before a capital that follows a non-capital: "PopupRules" gives
        // "popup_rules", while a run of capitals stays together, so "UIPopup" gives "uipopup".
        if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(key[i - 1]))) snake += '_';
        snake += static_cast<char>(std::tolower(c));
    }
    return "prefabs/popup/" + snake + ".yaml";
}

void Popup::Initialize() {
    // A second call changes nothing while the first holder is alive.
    if (instance) return;
    engine::Object& holder = engine::World::Main().Create("[Popup]");
    instance = &holder.AddComponent<Popup>();
    holder.SetPersistent(true);
}

// Drops entries whose component has been destroyed before counting. Top, Close and CloseAll call
// it first, which is why they can use stack_.back().Get() without a null check.
std::size_t Popup::Count() {
    std::erase_if(stack_, [](const Entry& e) { return e.Get() == nullptr; });
    return stack_.size();
}

IPopup* Popup::Top() { return Count() ? stack_.back().Get() : nullptr; }

void Popup::ShowInstance(IPopup& popup, const std::function<void()>& callback) {
    IPopup* top = Top();
    // Compares ids, not objects, so two popups that share an id count as the same one. Only the
    // top is compared, and the callback is not run for a repeat.
    if (top != nullptr && top->Id() == popup.Id()) {
        engine::Log::Info("[Popup] you trying show popup is already displayed!");
        return;
    }
    int base = 0;
    if (top != nullptr) {
        top->Collapse();
        base = top->Canvas() ? top->Canvas()->sortingOrder : 0;
    }
    // A popup covered when everything closed comes back with its background.
    popup.Rise();
    // Orders build on the popup below: the first gets 0 + 10 = 10, one shown over it 20, the next
    // 30.
    popup.UpdateSortingOrder(base + kSortingStep);
    stack_.push_back({&popup, engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(&popup))});
    // Runs before Show, so the caller's setup is in place when OnBeforeShow and the display motion
    // begin.
    callback();
    popup.Show({});
}

void Popup::Close() {
    if (Count() == 0) {
        engine::Log::Warn("[Popup] stack holder popup is empty, you can not close");
        return;
    }
    IPopup* top = stack_.back().Get();
    // Popped before closing, so handlers raised by top->Close() see a stack without this popup,
    // and the Top() below finds the one to uncover.
    stack_.pop_back();
    top->Close();
    if (IPopup* next = Top()) next->Rise();
}

void Popup::CloseAll() {
    // Counts afresh on each pass, because closing a popup can run handlers that change the stack.
    // The popups underneath are not raised in between.
    while (Count() > 0) {
        IPopup* top = stack_.back().Get();
        stack_.pop_back();
        top->Close();
    }
}

void Popup::Unstack(IPopup& popup) {
    // Read before the erase: only removing the top uncovers another popup, while removing a
    // covered one leaves the top as it is.
    IPopup* top = Top();
    std::erase_if(stack_, [&](const Entry& e) { return e.Get() == &popup; });
    if (top == &popup)
        if (IPopup* next = Top()) next->Rise();
}

// Also forgets the cached popups without destroying their objects, so the next Show of a type
// loads its template again.
void Popup::ResetForTests() {
    stack_.clear();
    container_.clear();
    instance = nullptr;
    PopupRootHolder::instance = nullptr;
}

// --- the waits ---

ButtonWait::ButtonWait(std::stop_token token, std::span<engine::Button* const> buttons) : token_(std::move(token)) {
    for (engine::Button* b : buttons) {
        // GetClosePopupButtons passes null for buttons that are gone, and those are skipped here.
        if (b == nullptr) continue;
        buttons_.emplace_back(b);
        engine::Handle<engine::Button> clicked(b);
        b->clicked.Subscribe(*this, [this, clicked] {
            // The first click wins; later ones are ignored until the listeners are removed.
            if (!selected_) selected_ = clicked;
        });
    }
}

ButtonWait::~ButtonWait() { End(); }

// Reached from Done and from the destructor, so it must bear a second call. The listeners capture
// this and have to go before the wait does; the handles cover buttons destroyed earlier.
void ButtonWait::End() {
    if (ended_) return;
    ended_ = true;
    for (const auto& h : buttons_)
        if (engine::Button* b = h.Get()) b->clicked.UnsubscribeAll(*this);
}

bool ButtonWait::Done() {
    if (ended_) return true;
    if (token_.stop_requested() || selected_) End();
    return ended_;
}

BackWait::BackWait(const IPopup& popup, engine::Handle<engine::Component> alive, std::stop_token token)
    : popup_(popup), alive_(alive), token_(std::move(token)) {}

bool BackWait::Done() {
    if (done_) return true;
    // The handle is tested first because popup_ is a plain reference that must not be used once
    // the component is gone. A popup that is gone or inactive ends the wait as neither pressed nor
    // cancelled, and a stop request beats a press seen in the same poll.
    if (!alive_ || !popup_.Active()) {
        done_ = true;
    } else if (token_.stop_requested()) {
        cancelled_ = done_ = true;
    } else if (popup_.BackButtonPressed()) {
        pressed_ = done_ = true;
    }
    return done_;
}

std::shared_ptr<ButtonWait> PopupHelper::SelectButton(std::stop_token token, std::span<engine::Button* const> buttons) {
    return std::make_shared<ButtonWait>(std::move(token), buttons);
}

std::shared_ptr<BackWait> PopupHelper::WaitForPressBackButton(IPopup& popup, std::stop_token token) {
    return std::make_shared<BackWait>(
        popup, engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(&popup)), std::move(token));
}

// --- the popup ---

void UIPopup::Describe(engine::Type<UIPopup>& type) {
    type.Field("uniqueId", &UIPopup::uniqueId)
        .Field("closeByClickContainer", &UIPopup::closeByClickContainer)
        .Field("closeByClickBackground", &UIPopup::closeByClickBackground)
        .Field("closeByBackButton", &UIPopup::closeByBackButton)
        .Field("closeButtons", &UIPopup::closeButtons)
        .Field("motionAffectDisplay", &UIPopup::motionAffectDisplay)
        .Field("endValueDisplay", &UIPopup::endValueDisplay)
        .Field("positionToDisplay", &UIPopup::positionToDisplay)
        .Field("positionFromDisplay", &UIPopup::positionFromDisplay)
        .Field("durationDisplay", &UIPopup::durationDisplay)
        .Field("interpolatorDisplay", &UIPopup::interpolatorDisplay)
        .Field("motionAffectHide", &UIPopup::motionAffectHide)
        .Field("endValueHide", &UIPopup::endValueHide)
        .Field("positionToHide", &UIPopup::positionToHide)
        .Field("durationHide", &UIPopup::durationHide)
        .Field("interpolatorHide", &UIPopup::interpolatorHide)
        .Field("startScale", &UIPopup::startScale);
}

// Stores x and y and drops z. Without a "Container" child the target keeps its old value.
void UIPopup::KeepContainerPosition(engine::vec2& into) {
    if (engine::Object* c = Child("Container")) into = engine::vec2(c->transform().LocalPosition());
    ContainerToOrigin();
}

void UIPopup::ContainerToOrigin() {
    if (engine::Object* c = Child("Container")) c->transform().SetLocalPosition(engine::vec3(0));
}

void UIPopup::ClearPosition() {
    positionFromDisplay = positionToDisplay = engine::vec2(0);
    ContainerToOrigin();
}

void UIPopup::ClearHidePosition() {
    positionToHide = engine::vec2(0);
    ContainerToOrigin();
}

// Looks at direct children only and returns the first with that name, or nullptr.
engine::Object* UIPopup::Child(std::string_view name) const {
    for (engine::Transform* t : transform().Children())
        if (t->object().Name() == name) return &t->object();
    return nullptr;
}

engine::CanvasGroup* UIPopup::Group(std::string_view name) const {
    engine::Object* o = Child(name);
    return o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::Canvas* UIPopup::Canvas() { return GetComponent<engine::Canvas>(); }

// A click on the background (or the container) closes the popup when asked: that child gets a plain
// button, without the press motion, listed once among the close buttons.
void UIPopup::Awake() {
    // Taken before any motion changes the scale; MotionDisplay puts it back for a popup that only
    // slides.
    if (engine::Object* c = Child("Container")) defaultContainerScale_ = c->transform().LocalScale();
    for (const auto& [on, name] :
         {std::pair{closeByClickBackground, "Background"}, {closeByClickContainer, "Container"}}) {
        engine::Object* child = on ? Child(name) : nullptr;
        if (child == nullptr) continue;
        engine::Button* button = child->GetComponent<engine::Button>();
        if (button == nullptr) {
            button = &child->AddComponent<engine::Button>();
            button->pressSink = 0;
            button->pressScale = 1;
        }
        // An entry already listed is not added again, since ButtonWait would subscribe to that
        // button twice.
        if (std::ranges::find(closeButtons, engine::Handle<engine::Button>(button)) == closeButtons.end())
            closeButtons.emplace_back(button);
    }
}

void UIPopup::OnEnable() {
    engine::Input::backPressed.Subscribe(this, &UIPopup::OnBack);
    // Made once and reused, so the pointer given to RemoveQuitCallback is the one that was added.
    // It holds a handle, not this, so a call after the popup is destroyed does nothing.
    if (!quitAction_)
        quitAction_ = MakeAction([h = engine::Handle<UIPopup>(this)] {
            if (UIPopup* p = h.Get()) p->OnQuit();
        });
    Runtime::AddQuitCallback(quitAction_);
}

void UIPopup::OnDisable() {
    engine::Input::backPressed.Unsubscribe(this, &UIPopup::OnBack);
    Runtime::RemoveQuitCallback(quitAction_);
}

void UIPopup::OnDestroy() { Runtime::RemoveQuitCallback(quitAction_); }

void UIPopup::OnBack() {
    // Only records the press; BackWait picks it up at its next poll, and ActivePopup clears it for
    // the next showing.
    if (active_) backButtonPressed_ = true;
}

void UIPopup::OnQuit() {
    // Set before the stop request, so the coroutine woken by it sees the flag and leaves the stack
    // alone.
    quitting_ = true;
    if (tokenSourceCheckPressButton_) tokenSourceCheckPressButton_->request_stop();
}

std::vector<engine::Button*> UIPopup::GetClosePopupButtons() const {
    std::vector<engine::Button*> out;
    for (const auto& h : closeButtons)
        out.push_back(h.Get());
    return out;
}

void UIPopup::Show(std::stop_token token) {
    closedByStack_ = false;
    // Owned by this component, so deactivating or destroying the popup ends its waits; it may start while
    // the popup is still switched off.
    engine::Routines::Start(*this, ShowRoutine(std::move(token)));
}

// Stays suspended for as long as the popup is shown, so OnAfterShow runs after the dismissal and
// not after the display motion. ActivePopup has to come before the waits, because BackWait treats
// an inactive popup as finished.
engine::Routine UIPopup::ShowRoutine(std::stop_token token) {
    const std::vector<engine::Button*> buttons = GetClosePopupButtons();
    OnBeforeShow();
    ActivePopup();
    MotionDisplay();
    tokenSourceCheckPressButton_ = std::make_unique<std::stop_source>();
    // Passes a stop request from the caller's token on to the popup's own source, so both waits
    // watch a single token.
    std::stop_callback linked(token, [source = tokenSourceCheckPressButton_.get()] { source->request_stop(); });
    const std::stop_token waitToken = tokenSourceCheckPressButton_->get_token();
    std::shared_ptr<ButtonWait> select = PopupHelper::SelectButton(waitToken, buttons);
    std::shared_ptr<BackWait> back =
        closeByBackButton ? PopupHelper::WaitForPressBackButton(*this, waitToken) : nullptr;
    auto done = engine::Until([select, back] { return select->Done() || (back && back->Done()); });
    co_await done;
    const bool failed = back && back->Cancelled() && !closedByStack_ && !quitting_;
    select.reset();
    // The source is stopped and dropped before Popup::Close, so the UIPopup::Close it leads to
    // finds no running wait and does not set closedByStack_.
    if (!tokenSourceCheckPressButton_->stop_requested()) tokenSourceCheckPressButton_->request_stop();
    tokenSourceCheckPressButton_.reset();
    // The stack already took a popup it closed itself; every other dismissal closes its top.
    if (!quitting_ && !closedByStack_) Popup::Close();
    if (failed) {
        engine::Log::Error("[Popup] {}: the wait for the back key was cancelled", uniqueId);
        co_return;
    }
    OnAfterShow();
}

void UIPopup::Close() {
    // Closed by the stack while its own waits still run: they end without closing the stack again.
    if (tokenSourceCheckPressButton_ && !tokenSourceCheckPressButton_->stop_requested()) {
        closedByStack_ = true;
        tokenSourceCheckPressButton_->request_stop();
    }
    // OnBeforeClose runs at once, while OnAfterClose waits for the hide motion. The class sets
    // canActuallyClose_ to true only in MotionHide, and the field is private, so an override of
    // MotionHide must still reach the base version for the popup to switch off.
    OnBeforeClose();
    MotionHide();
    ActuallyClose();
}

void UIPopup::ActuallyClose() { StartRoutine(ActuallyCloseRoutine()); }

engine::Routine UIPopup::ActuallyCloseRoutine() {
    auto ready = engine::Until([this] { return canActuallyClose_; });
    co_await ready;
    DeActivePopup();
    OnAfterClose();
}

void UIPopup::OnAfterClose() {
    onAfterClose.Raise();
    tokenSourceCheckPressButton_.reset();
}

void UIPopup::ActivePopup() {
    active_ = true;
    object().SetActive(true);
    backButtonPressed_ = false;
    // Left true by the previous hide; if it stayed so, the next close would switch the popup off
    // before its motion had played.
    canActuallyClose_ = false;
}

void UIPopup::DeActivePopup() {
    active_ = false;
    object().SetActive(false);
}

void UIPopup::UpdateSortingOrder(int sortingOrder) {
    if (engine::Canvas* c = Canvas()) c->sortingOrder = sortingOrder;
}

void UIPopup::Rise() {
    if (engine::CanvasGroup* g = Group("Background")) g->alpha = 1;
}

// Hides only the background; the container stays visible and the popup active, so stacked popups
// do not dim the screen several times over.
void UIPopup::Collapse() {
    if (engine::CanvasGroup* g = Group("Background")) g->alpha = 0;
}

namespace {

// Makes a scale motion grow and shrink around the middle. A transform that is not a RectTransform
// is left alone.
void CenterPivot(engine::Transform& t) {
    if (auto* r = dynamic_cast<engine::RectTransform*>(&t)) r->SetPivot({0.5f, 0.5f});
}

// The container's motion: a scale, a slide, or both together; played at once.
TweenPtr Motion(engine::Transform& container, EMotionAffect affect, engine::vec2 scaleTo, engine::vec2 positionTo,
                float duration, const Interpolator& ease) {
    auto scale = [&] { return TweenLocalScale(container, engine::vec3(scaleTo, 0), duration); };
    auto slide = [&] { return TweenLocalPosition(container, engine::vec3(positionTo, 0), duration); };
    TweenPtr motion;
    switch (affect) {
    case EMotionAffect::Scale:
        motion = scale();
        break;
    case EMotionAffect::Position:
        motion = slide();
        break;
    case EMotionAffect::PositionAndScale: {
        auto both = TweenManager::Sequence();
        // Joined tweens run side by side, so the whole motion lasts duration and not twice that.
        // Each already has its ease, so this case returns before the shared SetEase below.
        both->Join(scale()->SetEase(ease).shared_from_this()).Join(slide()->SetEase(ease).shared_from_this());
        return both;
    }
    default:
        return nullptr;
    }
    motion->SetEase(ease);
    return motion;
}

} // namespace

void UIPopup::MotionDisplay() {
    engine::Object* container = Child("Container");
    if (container == nullptr) return;
    engine::CanvasGroup* group = container->GetComponent<engine::CanvasGroup>();
    // Clicks on the content are kept off while it moves; the completion handler turns them on
    // again.
    if (group) group->blocksRaycasts = false;
    // MotionHide switches the container off when it ends, so a popup shown again needs this.
    container->SetActive(true);
    engine::Transform& t = container->transform();
    if (motionAffectDisplay != EMotionAffect::Position) {
        CenterPivot(t);
        t.SetLocalScale(engine::vec3(startScale, 0));
    } else {
        // An earlier scale-out may have left the container at endValueHide, by default 0, and a
        // slide alone would not bring it back.
        t.SetLocalScale(defaultContainerScale_);
    }
    if (motionAffectDisplay != EMotionAffect::Scale) t.SetLocalPosition(engine::vec3(positionFromDisplay, 0));
    TweenPtr motion =
        Motion(t, motionAffectDisplay, endValueDisplay, positionToDisplay, durationDisplay, interpolatorDisplay);
    if (!motion) return;
    engine::Handle<engine::CanvasGroup> g(group);
    motion->OnComplete([g] {
        if (engine::CanvasGroup* cg = g.Get()) cg->blocksRaycasts = true;
    });
    motion->Play();
}

void UIPopup::MotionHide() {
    engine::Object* container = Child("Container");
    if (container == nullptr) {
        // With nothing to animate, ActuallyCloseRoutine may go on without waiting.
        canActuallyClose_ = true;
        return;
    }
    if (auto* group = container->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
    engine::Transform& t = container->transform();
    if (motionAffectHide != EMotionAffect::Position) CenterPivot(t);
    TweenPtr motion = Motion(t, motionAffectHide, endValueHide, positionToHide, durationHide, interpolatorHide);
    if (!motion) return; // an unknown motion never finishes closing
    engine::Handle<engine::Object> c(container);
    engine::Handle<UIPopup> self(this);
    // Handles are captured because the container or the popup may be destroyed while the tween
    // still runs. With the default durationHide this comes about 0.25 seconds after Close and
    // releases ActuallyCloseRoutine.
    motion->OnComplete([c, self] {
        if (engine::Object* o = c.Get()) o->SetActive(false);
        if (UIPopup* p = self.Get()) p->canActuallyClose_ = true;
    });
    motion->Play();
}

ENGINE_ENUM(EMotionAffect, Scale, Position, PositionAndScale)
ENGINE_TYPE(PopupRootHolder)
ENGINE_TYPE(Popup)
ENGINE_TYPE(UIPopup)

} // namespace Tamsel::UI
