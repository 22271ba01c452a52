/*
 * Tints a colour by the grey-outs on an object and its ancestors, nearest first, each working on
 * the last one's result, and times a band that sweeps and then rests. Nothing is drawn here: Apply
 * returns a colour, and Band turns the time that Update adds up into a position.
 */
#include "engine/ui/effects.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"

#include <cmath>

namespace engine {

namespace {
/// The kit's grey face, which greyed colours lean toward.
constexpr Color kGrey = Color::Rgb8(0xC9, 0xBD, 0xD0);
} // namespace

void GreyOut::Describe(engine::Type<GreyOut>& type) { type.Field("amount", &GreyOut::amount); }

Color GreyOut::Apply(const Object& o, Color c) {
    for (const Transform* t = &o.transform(); t; t = t->Parent()) {
        auto* g = t->object().GetComponent<GreyOut>();
        if (!g || !g->Enabled() || g->amount <= 0) continue;
        float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        // Keep light and dark apart, tinted by the kit's grey.
        Color grey(luma * kGrey.r / 0.80f, luma * kGrey.g / 0.80f, luma * kGrey.b / 0.80f, c.a);
        // Dividing by 0.80 can overshoot: for white, luma is 1 and blue becomes 0xD0 / 255 / 0.80,
        // about 1.02.
        grey = {std::min(grey.r, 1.f), std::min(grey.g, 1.f), std::min(grey.b, 1.f), c.a};
        c = Lerp(c, grey, std::min(g->amount, 1.f));
    }
    return c;
}

void Shine::Describe(engine::Type<Shine>& type) {
    type.Field("color", &Shine::color)
        .Field("width", &Shine::width)
        .Field("angle", &Shine::angle)
        .Field("sweepSeconds", &Shine::sweepSeconds)
        .Field("restSeconds", &Shine::restSeconds);
}

bool Shine::Band(float& centre) const {
    float period = sweepSeconds + restSeconds;
    if (period <= 0 || sweepSeconds <= 0) return false;
    float t = std::fmod(time_, period);
    if (t > sweepSeconds) return false;
    // Halfway through a sweep with width 0.25 this gives -0.25 + 1.5 * 0.5 = 0.5, the middle.
    centre = -width + (1 + 2 * width) * (t / sweepSeconds);
    return true;
}

ENGINE_TYPE(GreyOut)
ENGINE_TYPE(Shine)

} // namespace engine
