#pragma once
/// Tween shortcuts on transforms: each builds a value tween (not yet played) from the property's present
/// value to `to`, and stops without writing once the transform is destroyed.
///
///     Tamsel::TweenLocalScale(transform(), engine::vec3(0.92f), 0.1f)->Play();
#include "tamsel/tween/tween.h"

#include <string>

namespace engine {
class Transform;
}

namespace Tamsel {

TweenPtr TweenPosition(engine::Transform& t, engine::vec3 to, float duration);
TweenPtr TweenPositionX(engine::Transform& t, float to, float duration);
TweenPtr TweenPositionY(engine::Transform& t, float to, float duration);
TweenPtr TweenPositionZ(engine::Transform& t, float to, float duration);
TweenPtr TweenLocalPosition(engine::Transform& t, engine::vec3 to, float duration);
TweenPtr TweenLocalPositionX(engine::Transform& t, float to, float duration);
TweenPtr TweenLocalPositionY(engine::Transform& t, float to, float duration);
TweenPtr TweenLocalPositionZ(engine::Transform& t, float to, float duration);
TweenPtr TweenRotation(engine::Transform& t, engine::vec3 to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenRotationX(engine::Transform& t, float to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenRotationY(engine::Transform& t, float to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenRotationZ(engine::Transform& t, float to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenLocalRotation(engine::Transform& t, engine::vec3 to, float duration,
                            RotationMode mode = RotationMode::Fast);
TweenPtr TweenLocalRotationX(engine::Transform& t, float to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenLocalRotationY(engine::Transform& t, float to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenLocalRotationZ(engine::Transform& t, float to, float duration, RotationMode mode = RotationMode::Fast);
TweenPtr TweenLocalScale(engine::Transform& t, engine::vec3 to, float duration);
TweenPtr TweenLocalScaleX(engine::Transform& t, float to, float duration);
TweenPtr TweenLocalScaleY(engine::Transform& t, float to, float duration);
TweenPtr TweenLocalScaleZ(engine::Transform& t, float to, float duration);

/// Synchronisation: tweens registered under one key play in step (an empty key means the tween's
/// default key, built from its duration).
TweenPtr SyncWithPrimary(const TweenPtr& tween, const std::string& key = "");
TweenPtr Unsync(const TweenPtr& tween, const std::string& key = "");
TweenPtr UnsyncAll(const TweenPtr& tween, const std::string& key = "");
void SyncAgain(const TweenPtr& tween, const std::string& key = "");
void ClearAllSync();

} // namespace Tamsel
