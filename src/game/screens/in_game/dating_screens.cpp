/*
 * Shows a dating group's stored score as marks, as hearts and as an overlay after a cutscene. The
 * marks redraw on the refresh event or when the in-level screen sets itself up. The hearts are
 * emptied before a show and filled on enable; a separate chain of calls sweeps them as a progress
 * loop. The overlay sets its sprite, icon and bar target before the show, animates them after a
 * delay, then waits for SelectDating, which leads through a camera move to the result cutscene.
 * Tweens sit in members so that OnDisable can kill them.
 */
#include "game/screens/in_game/dating_screens.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "game/feedback/effects/ui_effect.h"
#include "game/flow/game_manager.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

/// The entrance a designer gave the element, if any.
void PlayEntrance(engine::Object& element) {
    if (UIEffect* effect = element.GetComponent<UIEffect>()) effect->PlayAnim();
}

// Serves both as the number of marks and as the top score. Two bar factors below depend on it
// without naming it: 0.25 is one of the four steps between five marks, 0.2 is a fifth of a full
// bar, so a change here has to reach them too.
constexpr int kMaxScore = 5;

void SetFill(const engine::Handle<engine::Image>& image, float fill) {
    if (engine::Image* i = image.Get()) i->fillAmount = fill;
}

/// The group's score as an index into the per-score content: a stored value beyond it reads as its nearest end.
int ScoreIndex(int size) { return std::clamp(Data::CurrentValueGroupDating(), 0, std::max(0, size - 1)); }

/// The dating value of the pin level being played, 0 when there is none.
int LevelDatingValue() {
    const LevelController* levels = LevelController::Instance();
    const Level* level = levels ? levels->currentLevel.Get() : nullptr;
    return level ? level->ValueWhenWinDating() : 0;
}

} // namespace

// The five marks.

void DatingProgress::Describe(engine::Type<DatingProgress>& type) {
    type.Field("arrayDisable", &DatingProgress::arrayDisable)
        .Field("arrayCurrentSelect", &DatingProgress::arrayCurrentSelect)
        .Field("arrayDone", &DatingProgress::arrayDone)
        .Field("progressBar", &DatingProgress::progressBar);
}
ENGINE_TYPE(DatingProgress, engine::Component)

void DatingProgress::Awake() { GameManager::refreshDatingProgressBarEvent.Subscribe(this, &DatingProgress::Init); }

void DatingProgress::Init() {
    const int g = Data::CurrentGroupDatingIndex();
    for (int k = 0; k < kMaxScore; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (at < arrayDisable.size()) SetActive(arrayDisable[at], k < g);
        if (at < arrayDone.size()) SetActive(arrayDone[at], k < g);
        if (at < arrayCurrentSelect.size()) SetActive(arrayCurrentSelect[at], k == g);
    }
    SetFill(progressBar, std::min(static_cast<float>(g) * 0.25f, 1.0f));
}

// The hearts.

void PopupHeart::Describe(engine::Type<PopupHeart>& type) {
    type.Field("HeartObject", &PopupHeart::HeartObject)
        .Field("heartIndexCurrentFill", &PopupHeart::heartIndexCurrentFill)
        .Field("cycleLoopProgress", &PopupHeart::cycleLoopProgress);
}
ENGINE_TYPE(PopupHeart, Popup)

void PopupHeart::BeforeShow() {
    Popup::BeforeShow();
    for (const auto& heart : HeartObject)
        SetFill(heart, 0);
}

// With a score of 3 on a level that has a dating value, hearts 0 and 1 are full at once, heart 2
// fills over 1.5 seconds, and then all three shine. On a level without one, the three are full at
// once and nothing moves.
void PopupHeart::OnEnable() {
    if (!LevelController::Instance()) return;
    // Capping at the list's size keeps the indices below in range. An empty list gives 0 and
    // returns, so v - 1 is never negative.
    const int v = std::min(Data::CurrentValueGroupDating(), static_cast<int>(HeartObject.size()));
    if (v <= 0) return;
    if (LevelDatingValue() == 0) {
        for (int k = 0; k < v; ++k)
            SetFill(HeartObject[static_cast<std::size_t>(k)], 1);
        return;
    }
    for (int k = 0; k < v - 1; ++k)
        SetFill(HeartObject[static_cast<std::size_t>(k)], 1);
    engine::Handle<engine::Image> newest = HeartObject[static_cast<std::size_t>(v - 1)];
    sequence_ =
        Tweens().Value(0.0f, 1.0f, kNewHeartSeconds, [newest](float f) { SetFill(newest, f); }).OnComplete([this, v] {
            for (int k = 0; k < v; ++k)
                if (engine::Image* heart = HeartObject[static_cast<std::size_t>(k)].Get()) Shine(*heart);
        });
}

void PopupHeart::Shine(engine::Image& heart) {
    sequence1_ = Tweens().PunchScale(heart.transform(), engine::vec3(0.25f), 0.5f, 6, 0.5f);
}

// The fill's completion reaches back into this popup to start the shine, so a hidden popup must
// not leave it running.
void PopupHeart::OnDisable() {
    sequence_.Kill();
    sequence1_.Kill();
}

void PopupHeart::FillOneImg(engine::Image& image, std::function<void()> completed) {
    engine::Handle<engine::Image> target(image);
    sequence_ = Tweens()
                    .Value(image.fillAmount, 1.0f, kSweepSeconds, [target](float f) { SetFill(target, f); })
                    .OnComplete(std::move(completed));
}

// Fills the heart at heartIndexCurrentFill; its completion moves the index on and calls this
// again, so five hearts take about 5 * 0.05 = 0.25 seconds. After the last one all are emptied,
// then the callback runs. A null heart is stepped over without waiting, and with an empty list the
// callback comes at once.
void PopupHeart::EffectStart(std::function<void()> actionCompleted) {
    const auto at = static_cast<std::size_t>(heartIndexCurrentFill);
    engine::Image* heart = at < HeartObject.size() ? HeartObject[at].Get() : nullptr;
    auto next = [this, done = std::move(actionCompleted)]() mutable {
        ++heartIndexCurrentFill;
        if (heartIndexCurrentFill < static_cast<int>(HeartObject.size())) {
            EffectStart(std::move(done));
            return;
        }
        for (const auto& h : HeartObject)
            SetFill(h, 0);
        if (done) done();
    };
    if (heart)
        FillOneImg(*heart, std::move(next));
    else
        next();
}

void PopupHeart::OneCycleFillProgress(std::function<void()> actionCompleted) {
    heartIndexCurrentFill = 0;
    EffectStart(std::move(actionCompleted));
}

void PopupHeart::LoopProgressHeart(int valueLoop, std::function<void()> actionCompleted) {
    OneCycleFillProgress([this, valueLoop, done = std::move(actionCompleted)]() mutable {
        ++cycleLoopProgress;
        if (cycleLoopProgress < valueLoop)
            LoopProgressHeart(valueLoop, std::move(done));
        else if (done)
            done();
    });
}

// The outfit overlay.

void PopupUICutScene::Describe(engine::Type<PopupUICutScene>& type) {
    type.Field("progressBar", &PopupUICutScene::progressBar)
        .Field("txtCompliment", &PopupUICutScene::txtCompliment)
        .Field("ArrayCompliment", &PopupUICutScene::ArrayCompliment)
        .Field("ArrayIcon", &PopupUICutScene::ArrayIcon)
        .Field("durationFill", &PopupUICutScene::durationFill);
}
ENGINE_TYPE(PopupUICutScene, Popup)

void PopupUICutScene::BeforeShow() {
    Popup::BeforeShow();
    InitData();
}

void PopupUICutScene::InitData() {
    const int v = Data::CurrentValueGroupDating();
    if (v >= 0 && v <= kMaxScore) {
        // ScoreIndex returns 0 even for an empty list, hence this check before indexing. With four
        // sprites, a score of 5 picks index 3.
        if (!ArrayCompliment.empty())
            if (engine::Image* compliment = txtCompliment.Get())
                compliment->sprite =
                    ArrayCompliment[static_cast<std::size_t>(ScoreIndex(static_cast<int>(ArrayCompliment.size())))];
        cacheFillAmount = static_cast<float>(v) * 0.2f;
    }
    if (ArrayIcon.empty()) return;
    const int shown = ScoreIndex(static_cast<int>(ArrayIcon.size()));
    for (std::size_t k = 0; k < ArrayIcon.size(); ++k)
        SetActive(ArrayIcon[k], static_cast<int>(k) == shown);
    cacheIcon = ArrayIcon[static_cast<std::size_t>(shown)];
    engine::Object* icon = cacheIcon.Get();
    const engine::Object* start = ArrayIcon[0].Get();
    if (!icon) return;
    // The icon's own place is stored before the icon is put at the first icon's place, because the
    // move has to end there. For score 0 both are the same icon, so it stays put.
    cacheCurrentPosIcon = icon->transform().Position();
    if (start) icon->transform().SetPosition(start->transform().Position());
    // One member holds first the delay and then the icon's move, so killing sequence_ stops
    // whichever is under way. The bar runs beside the move in sequence1_, for the same duration.
    sequence_ = Timers().After(kStartDelay, [this] {
        engine::Handle<engine::Image> bar = progressBar;
        const float from = bar ? bar->fillAmount : 0.0f;
        sequence1_ = Tweens().Value(from, cacheFillAmount, durationFill, [bar](float f) { SetFill(bar, f); });
        engine::Object* moving = cacheIcon.Get();
        if (!moving) return;
        sequence_ = Tweens().Move(moving->transform(), cacheCurrentPosIcon, durationFill).OnComplete([this] {
            if (engine::Object* shownIcon = cacheIcon.Get()) PlayEntrance(*shownIcon);
            if (engine::Image* compliment = txtCompliment.Get()) {
                compliment->object().SetActive(true);
                PlayEntrance(compliment->object());
            }
        });
    });
}

void PopupUICutScene::OnEnable() { Observer::SelectDating.Subscribe(this, &PopupUICutScene::ActionSelectDating); }

void PopupUICutScene::OnDisable() {
    Observer::SelectDating.UnsubscribeAll(*this);
    sequence_.Kill();
    sequence1_.Kill();
    // The next InitData takes the icon's position as the goal of its move, so an icon stopped
    // halfway must be put back first.
    if (engine::Object* icon = cacheIcon.Get()) {
        icon->transform().SetPosition(cacheCurrentPosIcon);
        icon->SetActive(false);
    }
    cacheFillAmount = 0;
    if (engine::Image* compliment = txtCompliment.Get()) compliment->object().SetActive(false);
    SetFill(progressBar, 0);
}

void PopupUICutScene::ActionSelectDating() {
    if (auto* popups = PopupController::Instance()) popups->Hide<PopupHeart>();
    Observer::StopRotateCam.Raise();
    Observer::StartMoveSceneReview.Raise([this] { GoDating(); });
    Hide();
}

void PopupUICutScene::GoDating() {
    if (auto* popups = PopupController::Instance()) popups->Hide<PopupUICutScene>();
    // Captures nothing, so the cutscene may keep it and call it after this popup is gone. Outside
    // a dating level it acts for testers only.
    auto end = [] {
        if (InDatingGroupLevel()) {
            if (auto* flow = GameManager::Instance()) flow->ShowPopupWin(0.25f, false);
            return;
        }
        if (!Data::IsTesting()) return;
        if (auto* intro = IntroductionController::Instance()) intro->HideIntroGame();
        if (auto* flow = GameManager::Instance()) flow->SwitchEnvironment(GameEnvironment::Gameplay);
        if (auto* popups = PopupController::Instance()) popups->Show<PopupInGame>();
    };
    const int v = Data::CurrentValueGroupDating();
    IntroductionController* intro = IntroductionController::Instance();
    if (v < 0 || v > kMaxScore || !intro) {
        end();
        return;
    }
    // The score is an offset from Dating_Result1: 0 gives that value itself, 5 the value five
    // above it. The enum must therefore keep the six results consecutive and in score order.
    intro->PlayIntro(static_cast<CutSceneType>(static_cast<int>(CutSceneType::Dating_Result1) + v), end);
}

} // namespace game
