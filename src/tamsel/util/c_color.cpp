/*
 * Converts and blends colours, and animates them over frames with coroutines. Colorize goes
 * through the HSV pair for tinting, and the text functions share one rounding to bytes. The fades
 * build a Fade routine around a handle, and StartFade puts it behind a real-time wait if asked and
 * hands it to the Runtime. Flicker likewise holds a handle and looks the colour up again for each
 * paint, since the renderer may go between frames.
 */
#include "tamsel/util/c_color.h"

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tamsel/core/runtime.h"
#include "tamsel/util/c_format.h"
#include "tamsel/util/c_math.h"
#include "tamsel/util/routine.h"

#include <cmath>
#include <memory>

namespace Tamsel::C {

using engine::Color;

// Takes four draws from the shared main generator, in the order r, g, b, a. Another order or
// number of draws would change the results of seeded code that draws afterwards.
engine::Color RandomColor(Color, Color min, Color max) {
    auto& r = engine::Random::Main();
    const float red = r.Range(min.r, max.r);
    const float green = r.Range(min.g, max.g);
    const float blue = r.Range(min.b, max.b);
    return {red, green, blue, r.Range(min.a, max.a)};
}

void RGBToHSV(Color c, float& h, float& s, float& v) {
    const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b}), d = max - min;
    v = max;
    s = max > 0 ? d / max : 0;
    // A grey has no hue; returning 0 here also avoids dividing by a zero spread.
    if (d <= 0) {
        h = 0;
        return;
    }
    float sixths = 0;
    if (max == c.r)
        sixths = (c.g - c.b) / d;
    else if (max == c.g)
        sixths = 2 + (c.b - c.r) / d;
    else
        sixths = 4 + (c.r - c.g) / d;
    h = sixths / 6;
    // Colours between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083,
    // which wraps to 0.917.
    if (h < 0) h += 1;
}

Color HSVToRGB(float h, float s, float v) {
    // Adding 1 between the two remainders brings negative hues into range too. Hue -0.25 becomes
    // 0.75, so t is 4.5: sector 4, halfway through, which at full saturation and value gives (0.5,
    // 0, 1).
    const float t = std::fmod(std::fmod(h, 1.f) + 1.f, 1.f) * 6;
    const int sector = static_cast<int>(t) % 6;
    const float f = t - std::floor(t);
    const float p = v * (1 - s), q = v * (1 - s * f), u = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, u, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, u};
    case 3:
        return {p, q, v};
    case 4:
        return {u, p, v};
    default:
        return {v, p, q};
    }
}

Color Colorize(Color source, Color target, ColoringMode coloringMode, float lerpAmount) {
    // White remains the blend target if the mode is none of the listed values.
    Color d{1, 1, 1, 1};
    const float alpha = source.a * target.a;
    switch (coloringMode) {
    case ColoringMode::Tint: {
        float sh = 0, ss = 0, sv = 0, gh = 0, gs = 0, gv = 0;
        RGBToHSV(source, sh, ss, sv);
        RGBToHSV(target, gh, gs, gv);
        // Takes hue and saturation from the target and multiplies the two values, so the source's
        // shading stays: mid grey 0.5 tinted with pure red gives (0.5, 0, 0). The conversion
        // carries no alpha, so it is set afterwards.
        d = HSVToRGB(gh, gs, sv * gv).WithAlpha(alpha);
        break;
    }
    case ColoringMode::Multiply:
        d = Color(source.r * target.r, source.g * target.g, source.b * target.b, alpha);
        break;
    case ColoringMode::Replace:
        d = target;
        break;
    case ColoringMode::ReplaceKeepAlpha:
        d = target.WithAlpha(source.a);
        break;
    case ColoringMode::Add:
        d = Color(source.r + target.r, source.g + target.g, source.b + target.b, source.a + target.a);
        break;
    }
    const float f = glm::clamp(lerpAmount, 0.f, 1.f);
    return {source.r + (d.r - source.r) * f, source.g + (d.g - source.g) * f, source.b + (d.b - source.b) * f,
            source.a + (d.a - source.a) * f};
}

namespace {
// Rounds first and clamps after, so overbright channels end at 255. A channel of 0.5 is 127.5,
// which goes to the even 128 and prints as 80.
int Byte(float channel) { return static_cast<int>(glm::clamp(RoundHalfEven(channel * 255.f), 0.f, 255.f)); }
} // namespace

std::string ToHtmlStringRGB(Color c) { return Format("#{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b)); }
std::string ToHtmlStringRGBA(Color c) {
    return Format("#{:02X}{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

bool TryParseHtmlString(std::string_view htmlString, Color& color) {
    if (htmlString.empty()) return false;
    // The copy supplies the leading hash and also the terminating zero that c_str needs, which a
    // string_view does not promise.
    const std::string text = htmlString.front() == '#' ? std::string(htmlString) : "#" + std::string(htmlString);
    // Parsed into a local so that a failure leaves the caller's colour alone.
    Color parsed;
    if (!Color::Parse(text.c_str(), parsed)) return false;
    color = parsed;
    return true;
}

float GetPerceivedBrightness(Color c) {
    // The weights add up to 1, so white gives 1, while pure green gives about 0.83 and pure blue
    // about 0.26. Alpha is ignored.
    return std::sqrt(0.241f * c.r * c.r + 0.691f * c.g * c.g + 0.068f * c.b * c.b);
}

std::uint32_t ToARGB32(Color c) {
    // Cutting makes 0.5 into 127 here, while the HTML texts give 128. A channel above 1 would
    // spill into the bits of its neighbour.
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.f); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Color FromARGB32(std::uint32_t argb) {
    auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

Color HueToColor(float hue) {
    constexpr float kThird = 0.33333334f;
    // One channel's curve around the wheel, in sixths: it rises for one, stays full for two, falls
    // for one and is 0 for two. The three channels read it a third of a turn apart. At hue 1/6 red
    // and green are both full, giving yellow.
    auto f = [](float h) {
        const float t = std::fmod(std::fmod(h, 1.f) + 1.f, 1.f) * 6;
        if (t < 1) return t;
        if (t < 3) return 1.f;
        if (t < 4) return 4 - t;
        return 0.f;
    };
    return {f(hue + kThird), f(hue), f(hue - kThird), 1};
}

std::string TextColor(std::string_view text, std::string_view color) {
    const std::string tag = color.find('#') == std::string_view::npos ? "#" + std::string(color) : std::string(color);
    return "<color=" + tag + ">" + std::string(text) + "</color>";
}

// Uses the eight-digit form so that the colour's alpha reaches the tag.
std::string TextColor(std::string_view text, Color color) { return TextColor(text, ToHtmlStringRGBA(color)); }

namespace {
// `speed` must be positive, or the end value is never reached and the routine runs for as long as
// the group lives. The arguments are held by value because the routine outlives the call that made
// it.
engine::Routine Fade(engine::Handle<engine::CanvasGroup> group, float endValue, float speed, bool down) {
    // The group may go while the fade runs; the fade then has nothing left to do.
    while (engine::CanvasGroup* g = group.Get()) {
        if (down ? g->alpha > endValue : g->alpha < endValue) {
            const float step = engine::Clock::Main().UnscaledDeltaTime() * speed;
            g->alpha += down ? -step : step;
            co_await engine::NextFrame{};
        } else {
            // Removes the overshoot of the last step. A group already at or past the end value
            // lands here on the first pass and jumps to it without fading.
            g->alpha = endValue;
            co_return;
        }
    }
}

// Owns the fade while waiting. The fade looks at its handle only once it runs, so a group
// destroyed during the delay simply leaves it nothing to do.
engine::Routine AfterRealDelay(float delay, engine::Routine fade) {
    const engine::RealSeconds wait(delay);
    co_await wait;
    co_await fade;
}

void StartFade(engine::Routine fade, float delay) {
    Runtime::RunCoroutine(delay != 0 ? AfterRealDelay(delay, std::move(fade)) : std::move(fade));
}
} // namespace

engine::Routine IEFadeOutImpl(engine::CanvasGroup& canvasGroup, float endValue, float speed) {
    return Fade(engine::Handle<engine::CanvasGroup>(canvasGroup), endValue, speed, true);
}
engine::Routine FadeInImpl(engine::CanvasGroup& canvasGroup, float endValue, float speed) {
    return Fade(engine::Handle<engine::CanvasGroup>(canvasGroup), endValue, speed, false);
}
void FadeOut(engine::CanvasGroup& canvasGroup, float endValue, float speed, float delay) {
    StartFade(IEFadeOutImpl(canvasGroup, endValue, speed), delay);
}
void FadeIn(engine::CanvasGroup& canvasGroup, float endValue, float speed, float delay) {
    StartFade(FadeInImpl(canvasGroup, endValue, speed), delay);
}

namespace {
// Compared with a squared distance over all four channels, so it stands for a distance of about
// 0.00001, far less than one step of 1/255.
constexpr float kSameColour = 9.9999994e-11f;

/// The colour the renderer is drawn with: a sprite's tint or its first material's colour. `ownCopy` gives a
/// mesh its own material first, so that others sharing it keep their colour.
Color* ColourOf(engine::Renderer& renderer, bool ownCopy) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) return &sprite->color;
    auto* mesh = dynamic_cast<engine::MeshRenderer*>(&renderer);
    if (!mesh || mesh->MaterialCount() == 0 || !mesh->GetMaterial(0)) return nullptr;
    // Done once, at the start of a flicker; asking for a copy at every paint would create a new
    // material each time.
    if (ownCopy) mesh->SetMaterial(0, std::make_shared<engine::Material>(*mesh->GetMaterial(0)));
    return &mesh->GetMaterial(0)->color;
}

engine::Routine FlickerSteps(engine::Handle<engine::Renderer> renderer, Color initialColor, Color flickerColor,
                             float flickerSpeed, float flickerDuration) {
    const engine::vec4 d = initialColor.ToVec4() - flickerColor.ToVec4();
    if (!renderer || glm::dot(d, d) < kSameColour) co_return;
    if (!ColourOf(*renderer, true)) co_return;
    // The clock is checked only before a full on-off pair. With flickerSpeed 0.1 and
    // flickerDuration 0.5, pairs start at about 0, 0.2 and 0.4, and the flicker ends near 0.6. If
    // the renderer goes, the waits still run out but paint nothing.
    const double stop = engine::Clock::Main().Time() + flickerDuration;
    auto paint = [&](Color c) {
        if (engine::Renderer* r = renderer.Get())
            if (Color* colour = ColourOf(*r, false)) *colour = c;
    };
    while (engine::Clock::Main().Time() < stop) {
        paint(flickerColor);
        auto lit = Routine::WaitFor(flickerSpeed);
        co_await lit;
        paint(initialColor);
        auto unlit = Routine::WaitFor(flickerSpeed);
        co_await unlit;
    }
    // Also the only paint when the duration is 0 or less. The colour set is the one passed in, not
    // one read from the renderer.
    paint(initialColor);
}
} // namespace

engine::Routine Flicker(engine::Renderer* renderer, Color initialColor, Color flickerColor, float flickerSpeed,
                        float flickerDuration) {
    return FlickerSteps(engine::Handle<engine::Renderer>(renderer), initialColor, flickerColor, flickerSpeed,
                        flickerDuration);
}

engine::Button& AddBlankButtonComponent(engine::Object& target) {
    auto& button = target.AddComponent<engine::Button>();
    // Neutral values: no offset and a scale factor of 1 while pressed.
    button.pressSink = 0;
    button.pressScale = 1;
    return button;
}

} // namespace Tamsel::C
