#pragma once
/// Tween shortcuts on renderers, cameras, materials, sound sources and bodies. Like the transform
/// shortcuts, each builds an unplayed tween from the property's present value to `to` that stops without
/// writing once its target is gone. A paired member (both ends of a line or trail) returns a group of the
/// two tweens, the start's first.
///
///     Tamsel::TweenWidth(rope.GetComponent<engine::LineRenderer>(), 0.2f, 0.3f)->Play();
///
/// Body moves go through the physics engine, which applies them at its next step.
#include "tamsel/tween/tween.h"

#include <memory>
#include <string>

namespace engine {
class SpriteRenderer;
class Camera;
class Light;
class LineRenderer;
class TrailRenderer;
struct Material;
class AudioSource;
class Rigidbody;
class Rigidbody2D;
} // namespace engine

namespace Tamsel {

TweenPtr TweenColor(engine::SpriteRenderer& sprite, engine::Color to, float duration);
TweenPtr TweenColorNoAlpha(engine::SpriteRenderer& sprite, engine::Color to, float duration);
TweenPtr TweenColorAlpha(engine::SpriteRenderer& sprite, float to, float duration);

/// The width over height the camera projects with, from what it draws into unless set before.
TweenPtr TweenAspect(engine::Camera& camera, float to, float duration);
TweenPtr TweenBackgroundColor(engine::Camera& camera, engine::Color to, float duration);
TweenPtr TweenBackgroundColorNoAlpha(engine::Camera& camera, engine::Color to, float duration);
TweenPtr TweenBackgroundColorAlpha(engine::Camera& camera, float to, float duration);
TweenPtr TweenFarClipPlane(engine::Camera& camera, float to, float duration);
TweenPtr TweenNearClipPlane(engine::Camera& camera, float to, float duration);
TweenPtr TweenFieldOfView(engine::Camera& camera, float to, float duration);
TweenPtr TweenOrthoSize(engine::Camera& camera, float to, float duration);
/// The viewport in fractions of the game area.
TweenPtr TweenRect(engine::Camera& camera, engine::Rect to, float duration);
/// The viewport in pixels of the game area.
TweenPtr TweenPixelRect(engine::Camera& camera, engine::Rect to, float duration);

TweenPtr TweenColor(engine::Light& light, engine::Color to, float duration);
TweenPtr TweenIntensity(engine::Light& light, float to, float duration);
TweenPtr TweenShadowStrenght(engine::Light& light, float to, float duration);

TweenPtr TweenStartColor(engine::LineRenderer& line, engine::Color to, float duration);
TweenPtr TweenEndColor(engine::LineRenderer& line, engine::Color to, float duration);
TweenPtr TweenColor(engine::LineRenderer& line, engine::Color to, float duration);
TweenPtr TweenStartWidth(engine::LineRenderer& line, float to, float duration);
TweenPtr TweenEndWidth(engine::LineRenderer& line, float to, float duration);
TweenPtr TweenWidth(engine::LineRenderer& line, float to, float duration);

TweenPtr TweenTime(engine::TrailRenderer& trail, float to, float duration);
TweenPtr TweenStartColor(engine::TrailRenderer& trail, engine::Color to, float duration);
TweenPtr TweenEndColor(engine::TrailRenderer& trail, engine::Color to, float duration);
TweenPtr TweenColor(engine::TrailRenderer& trail, engine::Color to, float duration);
TweenPtr TweenStartColorNoAlpha(engine::TrailRenderer& trail, engine::Color to, float duration);
TweenPtr TweenEndColorNoAlpha(engine::TrailRenderer& trail, engine::Color to, float duration);
TweenPtr TweenColorNoAlpha(engine::TrailRenderer& trail, engine::Color to, float duration);
TweenPtr TweenStartColorAlpha(engine::TrailRenderer& trail, float to, float duration);
TweenPtr TweenEndColorAlpha(engine::TrailRenderer& trail, float to, float duration);
TweenPtr TweenColorAlpha(engine::TrailRenderer& trail, float to, float duration);
TweenPtr TweenStartWidth(engine::TrailRenderer& trail, float to, float duration);
TweenPtr TweenEndWidth(engine::TrailRenderer& trail, float to, float duration);
TweenPtr TweenWidth(engine::TrailRenderer& trail, float to, float duration);

/// The id of a named material value; one name always gives one id.
int PropertyToID(const std::string& property);
/// Material values by name: "color" is the material's main colour and "texture" its paint texture; any other name
/// is one of its named colours, floats or vectors. A named texture's tiling is the vector of its name: scale in
/// x and y, offset in z and w. A member without a name or id addresses the main colour or the paint texture.
inline const std::string kMainColorProperty = "color";
inline const std::string kMainTextureProperty = "texture";

using MaterialPtr = std::shared_ptr<engine::Material>;
TweenPtr TweenColor(const MaterialPtr& material, engine::Color to, float duration);
TweenPtr TweenColor(const MaterialPtr& material, engine::Color to, const std::string& property, float duration);
TweenPtr TweenColor(const MaterialPtr& material, engine::Color to, int propertyID, float duration);
TweenPtr TweenColorNoAlpha(const MaterialPtr& material, engine::Color to, float duration);
TweenPtr TweenColorNoAlpha(const MaterialPtr& material, engine::Color to, const std::string& property, float duration);
TweenPtr TweenColorNoAlpha(const MaterialPtr& material, engine::Color to, int propertyID, float duration);
TweenPtr TweenColorAlpha(const MaterialPtr& material, float to, float duration);
TweenPtr TweenColorAlpha(const MaterialPtr& material, float to, const std::string& property, float duration);
TweenPtr TweenColorAlpha(const MaterialPtr& material, float to, int propertyID, float duration);
TweenPtr TweenFloat(const MaterialPtr& material, float to, const std::string& property, float duration);
TweenPtr TweenFloat(const MaterialPtr& material, float to, int propertyID, float duration);
TweenPtr TweenVector(const MaterialPtr& material, engine::vec4 to, const std::string& property, float duration);
TweenPtr TweenVector(const MaterialPtr& material, engine::vec4 to, int propertyID, float duration);
TweenPtr TweenTextureOffset(const MaterialPtr& material, engine::vec2 to, float duration);
TweenPtr TweenTextureOffset(const MaterialPtr& material, engine::vec2 to, const std::string& property, float duration);
TweenPtr TweenTextureOffset(const MaterialPtr& material, engine::vec2 to, int propertyID, float duration);
TweenPtr TweenTextureScale(const MaterialPtr& material, engine::vec2 to, float duration);
TweenPtr TweenTextureScale(const MaterialPtr& material, engine::vec2 to, const std::string& property, float duration);
TweenPtr TweenTextureScale(const MaterialPtr& material, engine::vec2 to, int propertyID, float duration);

TweenPtr TweenVolume(engine::AudioSource& source, float to, float duration);
TweenPtr TweenPitch(engine::AudioSource& source, float to, float duration);

/// A 3D body follows its transform at the next physics step.
TweenPtr TweenPosition(engine::Rigidbody& body, engine::vec3 to, float duration);
/// The raw Euler angles, without the shortest-way rule: from 350 to 10 it turns back through 180.
TweenPtr TweenRotation(engine::Rigidbody& body, engine::vec3 to, float duration);
/// The x and y Euler angles; every write sets z to 0.
TweenPtr TweenRotation(engine::Rigidbody& body, engine::vec2 to, float duration);
TweenPtr TweenPosition(engine::Rigidbody2D& body, engine::vec2 to, float duration);

} // namespace Tamsel
