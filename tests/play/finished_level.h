#pragma once
// What the player must see of a level the first time it is drawn: the level in play, every pin in its skin and
// her, where she is in it, at full weight in one of her clips, never the rest pose she has before any clip. A level
// built in the middle of a frame is drawn once before its parts start, and fails this.
#include "engine/animation/player.h"
#include "engine/scene/object.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/cast/woman/women_anim.h"
#include "game/elements/pins/pin2d.h"

#include <gtest/gtest.h>

namespace test {

/// `level` is the root object of the current level.
inline void ExpectDrawnFinished(const engine::Object& level) {
    EXPECT_TRUE(level.ActiveInHierarchy());
    const auto pins = level.GetComponentsInChildren<game::Pin2D>();
    ASSERT_FALSE(pins.empty());
    for (const game::Pin2D* pin : pins) {
        if (pin->PinType == game::PinType::Rotate || !pin->PinContainer) continue;
        EXPECT_TRUE(pin->CurrentPinSkin) << pin->object().Name() << " is drawn without its skin";
    }
    const auto* woman = level.GetComponentInChildren<game::WomanPullPin>();
    if (!woman) return;
    const game::WomenAnim* anim = woman->womenAnim.Get();
    ASSERT_NE(anim, nullptr);
    const game::PlayAnimByAnimancer* player = anim->playAnimByAnimancer.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->mixer);
    const engine::AnimationState* pose = player->mixer->Current();
    ASSERT_NE(pose, nullptr) << "she stands in her rest pose";
    EXPECT_FLOAT_EQ(pose->Weight(), 1.f) << "she is half in her rest pose";
}

} // namespace test
