/*
 * Chooses and cycles the idle clips through PlayIdle, which Start, a later OnEnable, the relax
 * timer and the end of the second clip all call. The isChangeAnim2 flag carries the choice from
 * the timer to the next call.
 */
#include "game/wardrobe/women_anim_in_home.h"

#include "engine/content/type.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/flow/level_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"

namespace game {

void WomenAnimInHome::Describe(engine::Type<WomenAnimInHome>& type) {
    type.Field("playAnimByAnimancer", &WomenAnimInHome::playAnimByAnimancer)
        .Field("idleRelaxHome1", &WomenAnimInHome::idleRelaxHome1)
        .Field("idleRelaxHome2", &WomenAnimInHome::idleRelaxHome2)
        .Field("idleStandSad", &WomenAnimInHome::idleStandSad);
}
ENGINE_TYPE(WomenAnimInHome)

// The model builds her skeleton as the scene wakes; the first idle waits for the first frame.
void WomenAnimInHome::Start() {
    started_ = true;
    PlayIdle();
}

void WomenAnimInHome::OnEnable() {
    // An enable that comes before Start does nothing; Start plays that first idle itself.
    if (started_) PlayIdle();
}

// Stops a pending switch from starting a clip on a disabled object.
void WomenAnimInHome::OnDisable() { wait_.Kill(); }

const ClipTransition& WomenAnimInHome::FirstIdle() const {
    // If the rooms unlock at level 5, level 4 is still sad and level 5 is relaxed.
    return Data::CurrentLevel() < LevelController::Game().levelUnlockRoom ? idleStandSad : idleRelaxHome1;
}

void WomenAnimInHome::PlayIdle() {
    PlayAnimByAnimancer* anim = playAnimByAnimancer.Get();
    if (!anim) return;
    // Compares addresses, not contents: FirstIdle returns a reference to one of this object's own
    // clips.
    if (&FirstIdle() == &idleStandSad) {
        anim->PlayAnim(idleStandSad, {}, kFade);
        return;
    }
    if (isChangeAnim2) {
        isChangeAnim2 = false;
        anim->PlayAnimOneTime(
            idleRelaxHome2, [this] { PlayIdle(); }, kFade);
        return;
    }
    anim->PlayAnim(idleRelaxHome1, {}, kFade);
    // Restarting the idle replaces the old wait, so two timers never run side by side.
    wait_.Kill();
    wait_ = Timers().After(kRelaxSeconds, [this] {
        isChangeAnim2 = true;
        PlayIdle();
    });
}

} // namespace game
