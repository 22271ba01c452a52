#pragma once
/// Colours: conversions, blends and colour texts, rich-text colour tags, canvas-group fades, a flickering
/// renderer, pointer-event listeners and plain clickable areas. Main thread only.
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer.h"
#include "tamsel/util/c_transform.h"
#include "tamsel/util/event_trigger.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class Object;
class Renderer;
} // namespace engine

namespace Tamsel::C {

/// How Colorize derives the colour it blends towards.
enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

/// Each channel drawn between those of min and max, r first; `color` is not read.
[[nodiscard]] engine::Color RandomColor(engine::Color color, engine::Color min, engine::Color max);
/// The source blended by lerpAmount (clamped to 0..1) towards the colour the mode derives. Nothing is clamped.
[[nodiscard]] engine::Color Colorize(engine::Color source, engine::Color target, ColoringMode coloringMode,
                                     float lerpAmount = 1);
/// "#RRGGBB"; each channel times 255, halves to even, held to 0..255.
[[nodiscard]] std::string ToHtmlStringRGB(engine::Color color);
[[nodiscard]] std::string ToHtmlStringRGBA(engine::Color color);
/// "#RRGGBB" or "#RRGGBBAA", the hash optional; false, leaving `color`, for anything else or an empty text.
bool TryParseHtmlString(std::string_view htmlString, engine::Color& color);
[[nodiscard]] float GetPerceivedBrightness(engine::Color color);
/// Alpha, red, green, blue bytes, high to low; channels must lie in 0..1 (each is cut, not rounded).
[[nodiscard]] std::uint32_t ToARGB32(engine::Color c);
[[nodiscard]] engine::Color FromARGB32(std::uint32_t argb);
/// The full colour of a hue in turns: 0 red, 1/3 green, 2/3 blue.
[[nodiscard]] engine::Color HueToColor(float hue);
/// Hue (in turns), saturation and value, and back.
void RGBToHSV(engine::Color color, float& h, float& s, float& v);
[[nodiscard]] engine::Color HSVToRGB(float h, float s, float v);
/// The text inside a rich-text colour tag; a colour text without any "#" gets one in front.
[[nodiscard]] std::string TextColor(std::string_view text, std::string_view color);
[[nodiscard]] std::string TextColor(std::string_view text, engine::Color color);

/// Fades the group's alpha down (up) to endValue at `speed` alpha a second of real time, so a paused game
/// still fades; after `delay` real seconds when given. The fade runs on the framework's driver and ends
/// quietly when the group goes first.
void FadeOut(engine::CanvasGroup& canvasGroup, float endValue, float speed, float delay = 0);
void FadeIn(engine::CanvasGroup& canvasGroup, float endValue, float speed, float delay = 0);
/// The same fades, not yet started.
[[nodiscard]] engine::Routine IEFadeOutImpl(engine::CanvasGroup& canvasGroup, float endValue, float speed);
[[nodiscard]] engine::Routine FadeInImpl(engine::CanvasGroup& canvasGroup, float endValue, float speed);
/// Alternates the renderer's colour (a sprite's tint, or its first material's colour) between flickerColor
/// and initialColor every flickerSpeed scaled seconds, for at least flickerDuration, ending on initialColor.
/// Ends at once, changing nothing, without a renderer, for a renderer with no colour, or for equal colours.
[[nodiscard]] engine::Routine Flicker(engine::Renderer* renderer, engine::Color initialColor,
                                      engine::Color flickerColor, float flickerSpeed, float flickerDuration);

/// Adds owner->method to the trigger's first entry of that kind, or to a new entry.
template <class Owner> void AddListener(EventTrigger& eventTrigger, PointerEventType type, Owner* owner,
                                        void (Owner::*callback)(engine::PointerEvent&)) {
    eventTrigger.EntryFor(type, true)->callback.Subscribe(owner, callback);
}
/// Takes owner->method out of the first entry of that kind; an emptied entry stays.
template <class Owner> void RemoveListener(EventTrigger& eventTrigger, PointerEventType type, Owner* owner,
                                           void (Owner::*callback)(engine::PointerEvent&)) {
    if (auto* entry = eventTrigger.EntryFor(type, false)) entry->callback.Unsubscribe(owner, callback);
}
/// A button that changes nothing of the element's look when pressed.
engine::Button& AddBlankButtonComponent(engine::Object& target);

} // namespace Tamsel::C
