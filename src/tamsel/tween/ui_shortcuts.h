#pragma once
/// Tween shortcuts on interface elements: anchored rectangles, graphics, images and canvas groups. Like
/// the transform shortcuts, each builds an unplayed tween that stops once its target is destroyed.
#include "tamsel/tween/tween.h"

namespace engine {
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
} // namespace engine

namespace Tamsel {

TweenPtr TweenAnchorMax(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenAnchorMaxX(engine::RectTransform& t, float to, float duration);
TweenPtr TweenAnchorMaxY(engine::RectTransform& t, float to, float duration);
TweenPtr TweenAnchorMin(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenAnchorMinX(engine::RectTransform& t, float to, float duration);
TweenPtr TweenAnchorMinY(engine::RectTransform& t, float to, float duration);
TweenPtr TweenAnchoredPosition(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenAnchoredPositionX(engine::RectTransform& t, float to, float duration);
TweenPtr TweenAnchoredPositionY(engine::RectTransform& t, float to, float duration);
TweenPtr TweenAnchoredPosition3D(engine::RectTransform& t, engine::vec3 to, float duration);
TweenPtr TweenPivot(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenSizeDelta(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenSizeDeltaX(engine::RectTransform& t, float to, float duration);
TweenPtr TweenSizeDeltaY(engine::RectTransform& t, float to, float duration);
TweenPtr TweenOffsetMax(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenOffsetMaxX(engine::RectTransform& t, float to, float duration);
TweenPtr TweenOffsetMaxY(engine::RectTransform& t, float to, float duration);
TweenPtr TweenSizeWithCurrentAnchors(engine::RectTransform& t, engine::vec2 to, float duration);
TweenPtr TweenSizeXWithCurrentAnchors(engine::RectTransform& t, float to, float duration);
TweenPtr TweenSizeYWithCurrentAnchors(engine::RectTransform& t, float to, float duration);

/// Images and texts are graphics: these serve all three.
TweenPtr TweenColor(engine::Graphic& g, engine::Color to, float duration);
/// Red, green and blue only: the alpha stays whatever it is.
TweenPtr TweenColorNoAlpha(engine::Graphic& g, engine::Color to, float duration);
/// The alpha only: red, green and blue stay whatever they are.
TweenPtr TweenColorAlpha(engine::Graphic& g, float to, float duration);
TweenPtr TweenFillAmount(engine::Image& image, float to, float duration);
TweenPtr TweenAlpha(engine::CanvasGroup& group, float to, float duration);

} // namespace Tamsel
