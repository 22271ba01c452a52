/*
 * Works out what an interface graphic shows and where: its rectangle, its final colour, whether a
 * point hits it, and the geometry of an image. Quads fits the picture into the rectangle, then
 * returns nine-slice cells, a cut quad or a plain one; RadialFill gives the outline for a radial
 * sweep. Results are computed anew from the current fields and rectangle on each call, so nothing
 * needs invalidating.
 */
#include "engine/ui/graphic.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/effects.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

void Graphic::Describe(engine::Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform& Graphic::rect() const {
    auto* r = RectOf(object());
    if (!r) throw std::logic_error("'" + object().Name() + "' shows an interface graphic but has no rectangle");
    return *r;
}

// Greying keeps the colour's own alpha, which is then multiplied by the group's.
Color Graphic::DrawnColor() const {
    engine::Color c = GreyOut::Apply(object(), color);
    return c.WithAlpha(c.a * CanvasGroup::Of(object()).alpha);
}

// Masks count from the parent upwards, so one on this same object does not clip it here. A mask
// without a rectangle is passed over.
bool Graphic::Hit(vec2 world) const {
    if (!rect().ContainsWorldPoint(world)) return false;
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* m = t->object().GetComponent<RectMask>(); m && m->IsActiveAndEnabled())
            if (auto* r = dynamic_cast<RectTransform*>(t); r && !r->ContainsWorldPoint(world)) return false;
    return true;
}

void Image::Describe(engine::Type<Image>& type) {
    // "type" names a component in a template's list, so the drawing mode reads "imageType" there.
    type.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = rect();
    r.SetAnchorMax(r.AnchorMin());
    r.SetSizeDelta(vec2(sprite->PixelRect().width, sprite->PixelRect().height));
}

std::vector<ImageQuad> Image::Quads() const {
    Rect r = rect().LocalRect();
    vec2 min = r.Min(), max = r.Max();
    vec2 pictureSize = sprite ? vec2(sprite->PixelRect().width, sprite->PixelRect().height) : vec2(r.width, r.height);
    // The smaller ratio keeps the whole picture inside: 50 by 50 in 200 by 100 scales by 2 to 100
    // by 100, centred. Without a sprite the scale is 1.
    if (preserveAspect && type != ImageType::Sliced && pictureSize.x > 0 && pictureSize.y > 0) {
        float scale = std::min(r.width / pictureSize.x, r.height / pictureSize.y);
        vec2 size = pictureSize * scale;
        min = r.Center() - size * 0.5f;
        max = min + size;
    }
    if (type == ImageType::Sliced && sprite && pictureSize.x > 0 && pictureSize.y > 0) {
        const vec4 border = sprite->Border();
        struct {
            float left, bottom, right, top;
        } b{border.x, border.y, border.z, border.w};
        // Borders shrink together when the rectangle is smaller than both of them.
        float sx = std::min(1.f, r.width / std::max(b.left + b.right, 1e-6f));
        float sy = std::min(1.f, r.height / std::max(b.bottom + b.top, 1e-6f));
        // With borders of 10 and 10 in a rectangle 10 wide from 0, sx is 0.5 and xs is 0, 5, 5,
        // 10; the empty middle column is dropped below. The 1e-6 above avoids dividing by zero
        // when there are no borders.
        float xs[4] = {min.x, min.x + b.left * sx, max.x - b.right * sx, max.x};
        float ys[4] = {min.y, min.y + b.bottom * sy, max.y - b.top * sy, max.y};
        // Texture borders are not shrunk, so a squeezed corner still shows its whole picture: a
        // left border of 16 in 64 pixels ends at 0.25.
        float us[4] = {0, b.left / pictureSize.x, 1 - b.right / pictureSize.x, 1};
        float vs[4] = {0, b.bottom / pictureSize.y, 1 - b.top / pictureSize.y, 1};
        std::vector<ImageQuad> quads;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                    quads.push_back({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}});
        return quads;
    }
    ImageQuad q{min, max, {0, 0}, {1, 1}};
    // Position and texture are cut by the same share, so the picture is uncovered, not squashed.
    // From the far end, 0.25 of a span from 0 to 100 starts at 75 with texture 0.75. Radial360
    // leaves the quad whole.
    if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        float amount = std::clamp(fillAmount, 0.f, 1.f);
        if (amount <= 0) return {};
        if (fillOrigin == 0) {
            q.max[axis] = min[axis] + (max[axis] - min[axis]) * amount;
            q.uvMax[axis] = amount;
        } else {
            q.min[axis] = max[axis] - (max[axis] - min[axis]) * amount;
            q.uvMin[axis] = 1 - amount;
        }
    }
    return {q};
}

std::vector<vec2> Image::RadialFill() const {
    Rect r = rect().LocalRect();
    vec2 c = r.Center(), half(r.width / 2, r.height / 2);
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return {};
    // Sweep from the top, clockwise by default, and walk the rectangle's edge.
    constexpr int kSteps = 64;
    // The centre comes first, then edge points in sweep order, as a triangle fan needs. An amount
    // of 0.25 takes 16 steps and gives 18 points.
    std::vector<vec2> fan{c};
    float dir = fillClockwise ? -1.f : 1.f;
    int steps = std::max(1, int(std::ceil(kSteps * amount)));
    for (int i = 0; i <= steps; ++i) {
        // Starts at a quarter turn, straight up; clockwise lowers the angle, so 0.25 ends at 0,
        // pointing right.
        float a = 1.5707963f + dir * 6.2831853f * amount * float(i) / float(steps);
        vec2 d(std::cos(a), std::sin(a));
        // Stretches the direction until its larger part is 1, on the edge of a unit square, which
        // half then scales to the rectangle. At 45 degrees, 0.707 * 1.414 reaches the corner. The
        // larger part is at least 0.707, so this never divides by zero.
        float t = 1 / std::max(std::abs(d.x), std::abs(d.y));
        fan.push_back(c + d * t * half);
    }
    return fan;
}

ENGINE_ENUM(ImageType, Simple, Sliced, Filled)
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial360)
ENGINE_TYPE(Graphic)
ENGINE_TYPE(Image, Graphic)
ENGINE_TYPE(RectMask)

} // namespace engine
