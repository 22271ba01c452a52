/*
 * Builds tweens over properties of sprites, cameras, lights, lines, trails, materials, sounds and
 * bodies. A shortcut pairs a getter and a setter with a fixed end and passes them to FieldTween or
 * PropertyTween for engine objects, or to MaterialTween for materials, which tie the tween to its
 * target's lifetime. Where just part of a value is tweened, the setter reads the rest afresh at
 * each write, so tweens of different parts can run side by side. Shortcuts for both ends of a line
 * or trail group two tweens, and overloads taking an id turn it into a name when the tween is
 * made.
 */
#include "tamsel/tween/render_shortcuts.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/transform.h"
#include "tamsel/tween/property_tween.h"
#include "tamsel/util/c_transform.h"

#include <map>

namespace Tamsel {
namespace {

using detail::FieldTween;
using detail::PropertyTween;
using engine::Color;
using engine::vec2;
using engine::vec3;
using engine::vec4;

// Makes one tween of two, so the caller has a single object to hold for both ends.
TweenPtr Pair(const TweenPtr& start, const TweenPtr& end) {
    auto group = GroupTween::Create();
    group->Add(start);
    group->Add(end);
    return group;
}

// The colour and width at either end of a line or trail: its gradient's first or last key, and its
// width curve's first or last key times the width multiplier.
Color& EdgeColor(engine::Gradient& g, bool end) {
    // Ensures two keys, since with a single one front and back are the same element and tweening
    // one end would recolour the other. An empty gradient becomes white at 0 and 1, and a lone key
    // is copied to 1. The getters come through here too, so even reading can add keys. The
    // reference points into the key list: use it at once and don't keep it across changes to the
    // list.
    if (g.keys.empty()) g.keys.push_back({0, Color::White()});
    if (g.keys.size() == 1) g.keys.push_back({1, g.keys.front().color});
    return end ? g.keys.back().color : g.keys.front().color;
}
engine::CurveKey& EdgeKey(engine::Curve& c, bool end) {
    // Same two-key rule as for colours. An empty curve gets the value 1 at both ends, so its width
    // is the multiplier itself.
    if (c.keys.empty()) c.keys.push_back({0, 1});
    if (c.keys.size() == 1) c.keys.push_back({1, c.keys.front().value});
    return end ? c.keys.back() : c.keys.front();
}
template <class R> float EdgeWidth(R& r, bool end) { return EdgeKey(r.widthCurve, end).value * r.widthMultiplier; }
template <class R> void SetEdgeWidth(R& r, bool end, float width) {
    // Avoids a division by zero. An edge under multiplier 0 reads as width 0, so the tween starts
    // there; after the first write the multiplier is 1 and the other keys count at their own
    // values.
    if (r.widthMultiplier == 0) r.widthMultiplier = 1;
    // The inverse of EdgeWidth: with multiplier 2, a width of 3 is stored as 1.5 and reads back as
    // 3. The multiplier is shared by the whole curve, so changing it here would alter the other
    // end as well.
    EdgeKey(r.widthCurve, end).value = width / r.widthMultiplier;
}

template <class R> TweenPtr EdgeColorTween(R& r, bool end, Color to, float d) {
    // The lambdas find the key again on each call instead of capturing a reference to it, which
    // would dangle if the key list grew or was replaced during the tween.
    return PropertyTween<Color>(
        r, [end](R& x) { return EdgeColor(x.colorGradient, end); },
        [end](R& x, Color v) { EdgeColor(x.colorGradient, end) = v; }, to, d);
}
template <class R> TweenPtr EdgeColorNoAlphaTween(R& r, bool end, Color to, float d) {
    return PropertyTween<Color>(
        r, [end](R& x) { return EdgeColor(x.colorGradient, end); },
        [end](R& x, Color v) {
            // The alpha comes from the key as it is now, so the alpha in `to` has no effect and an
            // EdgeAlphaTween on the same end isn't overwritten.
            Color& c = EdgeColor(x.colorGradient, end);
            c = C::ChangeAlpha(v, c.a);
        },
        to, d);
}
template <class R> TweenPtr EdgeAlphaTween(R& r, bool end, float to, float d) {
    // Writes the alpha alone; red, green and blue stay as they are or as another tween sets them.
    return PropertyTween<float>(
        r, [end](R& x) { return EdgeColor(x.colorGradient, end).a; },
        [end](R& x, float v) { EdgeColor(x.colorGradient, end).a = v; }, to, d);
}
template <class R> TweenPtr EdgeWidthTween(R& r, bool end, float to, float d) {
    return PropertyTween<float>(
        r, [end](R& x) { return EdgeWidth(x, end); }, [end](R& x, float v) { SetEdgeWidth(x, end, v); }, to, d);
}

// A colour member with the three variants: whole, without alpha, alpha alone.
template <class T> TweenPtr ColorNoAlpha(T& target, Color T::*member, Color to, float d) {
    // The alpha is read at each write, not when the tween is made. The type parameter is T because
    // one named C would hide the C that ChangeAlpha is called on.
    return PropertyTween<Color>(
        target, [member](T& c) { return c.*member; },
        [member](T& c, Color v) { c.*member = C::ChangeAlpha(v, (c.*member).a); }, to, d);
}
template <class C> TweenPtr ColorAlpha(C& target, Color C::*member, float to, float d) {
    return PropertyTween<float>(
        target, [member](C& c) { return (c.*member).a; }, [member](C& c, float v) { (c.*member).a = v; }, to, d);
}

// Materials are shared assets, not scene objects: alive while anyone holds them.
template <class T, class G, class S>
TweenPtr MaterialTween(const std::shared_ptr<engine::Material>& material, G get, S set, T to, float d) {
    // A weak pointer, so a running tween doesn't keep the material alive. The getter and setter
    // may run only after the liveness test has passed, as lock() gives null for an expired
    // pointer; during the call the temporary from lock() holds the material. A null material
    // counts as expired from the start.
    std::weak_ptr<engine::Material> weak = material;
    return Tween::To<T>([weak, get] { return get(*weak.lock()); }, [weak, set](T v) { set(*weak.lock(), v); },
                        [to] { return to; }, d, [weak] { return !weak.expired(); });
}

// Shared by PropertyToID, which fills it, and PropertyName, which searches it. Ids follow the
// order of first use, so they hold for this run of the program and shouldn't be saved.
std::map<std::string, int>& PropertyIds() {
    static std::map<std::string, int> ids;
    return ids;
}
const std::string& PropertyName(int id) {
    // A search by value, as the map is keyed by name; it runs once per tween made from an id, not
    // per frame. The returned reference stays valid because map nodes don't move and no entry is
    // erased. An id that PropertyToID hasn't given out yields `none`.
    for (const auto& [name, known] : PropertyIds())
        if (known == id) return name;
    static const std::string none;
    return none;
}

} // namespace

// --- sprites and cameras ---

TweenPtr TweenColor(engine::SpriteRenderer& s, Color to, float d) {
    // Tweens all four components; the two variants below split them into colour and alpha.
    return FieldTween(s, &engine::SpriteRenderer::color, to, d);
}
TweenPtr TweenColorNoAlpha(engine::SpriteRenderer& s, Color to, float d) {
    return ColorNoAlpha(s, &engine::SpriteRenderer::color, to, d);
}
TweenPtr TweenColorAlpha(engine::SpriteRenderer& s, float to, float d) {
    return ColorAlpha(s, &engine::SpriteRenderer::color, to, d);
}

TweenPtr TweenBackgroundColor(engine::Camera& c, Color to, float d) {
    return FieldTween(c, &engine::Camera::backgroundColor, to, d);
}
TweenPtr TweenBackgroundColorNoAlpha(engine::Camera& c, Color to, float d) {
    return ColorNoAlpha(c, &engine::Camera::backgroundColor, to, d);
}
TweenPtr TweenBackgroundColorAlpha(engine::Camera& c, float to, float d) {
    return ColorAlpha(c, &engine::Camera::backgroundColor, to, d);
}
TweenPtr TweenFarClipPlane(engine::Camera& c, float to, float d) {
    return FieldTween(c, &engine::Camera::farClip, to, d);
}
TweenPtr TweenNearClipPlane(engine::Camera& c, float to, float d) {
    return FieldTween(c, &engine::Camera::nearClip, to, d);
}
TweenPtr TweenFieldOfView(engine::Camera& c, float to, float d) {
    return FieldTween(c, &engine::Camera::fieldOfView, to, d);
}
TweenPtr TweenOrthoSize(engine::Camera& c, float to, float d) {
    return FieldTween(c, &engine::Camera::orthographicSize, to, d);
}
TweenPtr TweenRect(engine::Camera& c, engine::Rect to, float d) {
    return FieldTween(c, &engine::Camera::viewport, to, d);
}

// The game area is found from the present viewport and its pixels, so pixels map back to fractions.
TweenPtr TweenPixelRect(engine::Camera& c, engine::Rect to, float d) {
    return PropertyTween<engine::Rect>(
        c, [](engine::Camera& cam) { return cam.PixelRect(); },
        [](engine::Camera& cam, engine::Rect px) {
            const engine::Rect v = cam.viewport, now = cam.PixelRect();
            // A viewport without width or height gives no scale to work from, so the write is
            // skipped and the viewport stays.
            if (v.width <= 0 || v.height <= 0) return;
            // With viewport x 0.5 and width 0.5 showing as pixels 400 to 800, the area is 400 /
            // 0.5 = 800 wide and starts at 400 - 0.5 * 800 = 0. A wanted x of 200 then becomes 200
            // / 800 = 0.25.
            const vec2 area(now.width / v.width, now.height / v.height);
            const vec2 origin = vec2(now.x, now.y) - vec2(v.x, v.y) * area;
            cam.viewport = {(px.x - origin.x) / area.x, (px.y - origin.y) / area.y, px.width / area.x,
                            px.height / area.y};
        },
        to, d);
}

TweenPtr TweenAspect(engine::Camera& c, float to, float d) {
    // Reads through Aspect() but writes the field, so FieldTween, which uses one member for both,
    // doesn't fit.
    return PropertyTween<float>(
        c, [](engine::Camera& cam) { return cam.Aspect(); }, [](engine::Camera& cam, float v) { cam.aspect = v; }, to,
        d);
}

// --- lights ---

TweenPtr TweenColor(engine::Light& l, Color to, float d) { return FieldTween(l, &engine::Light::color, to, d); }
TweenPtr TweenIntensity(engine::Light& l, float to, float d) { return FieldTween(l, &engine::Light::intensity, to, d); }
TweenPtr TweenShadowStrenght(engine::Light& l, float to, float d) {
    return FieldTween(l, &engine::Light::shadowStrength, to, d);
}

// --- lines and trails ---

TweenPtr TweenStartColor(engine::LineRenderer& l, Color to, float d) { return EdgeColorTween(l, false, to, d); }
TweenPtr TweenEndColor(engine::LineRenderer& l, Color to, float d) { return EdgeColorTween(l, true, to, d); }
TweenPtr TweenColor(engine::LineRenderer& l, Color to, float d) {
    // Both halves read their own end, so a line whose ends differ in colour blends from each of
    // them to `to` without first jumping to a common colour.
    return Pair(TweenStartColor(l, to, d), TweenEndColor(l, to, d));
}
TweenPtr TweenStartWidth(engine::LineRenderer& l, float to, float d) { return EdgeWidthTween(l, false, to, d); }
TweenPtr TweenEndWidth(engine::LineRenderer& l, float to, float d) { return EdgeWidthTween(l, true, to, d); }
TweenPtr TweenWidth(engine::LineRenderer& l, float to, float d) {
    return Pair(TweenStartWidth(l, to, d), TweenEndWidth(l, to, d));
}

TweenPtr TweenTime(engine::TrailRenderer& t, float to, float d) {
    return FieldTween(t, &engine::TrailRenderer::time, to, d);
}
TweenPtr TweenStartColor(engine::TrailRenderer& t, Color to, float d) { return EdgeColorTween(t, false, to, d); }
TweenPtr TweenEndColor(engine::TrailRenderer& t, Color to, float d) { return EdgeColorTween(t, true, to, d); }
TweenPtr TweenColor(engine::TrailRenderer& t, Color to, float d) {
    return Pair(TweenStartColor(t, to, d), TweenEndColor(t, to, d));
}
TweenPtr TweenStartColorNoAlpha(engine::TrailRenderer& t, Color to, float d) {
    return EdgeColorNoAlphaTween(t, false, to, d);
}
TweenPtr TweenEndColorNoAlpha(engine::TrailRenderer& t, Color to, float d) {
    return EdgeColorNoAlphaTween(t, true, to, d);
}
TweenPtr TweenColorNoAlpha(engine::TrailRenderer& t, Color to, float d) {
    // Each end keeps its own alpha, so a trail that fades out along its length still does while
    // its colour changes.
    return Pair(TweenStartColorNoAlpha(t, to, d), TweenEndColorNoAlpha(t, to, d));
}
TweenPtr TweenStartColorAlpha(engine::TrailRenderer& t, float to, float d) { return EdgeAlphaTween(t, false, to, d); }
TweenPtr TweenEndColorAlpha(engine::TrailRenderer& t, float to, float d) { return EdgeAlphaTween(t, true, to, d); }
TweenPtr TweenColorAlpha(engine::TrailRenderer& t, float to, float d) {
    return Pair(TweenStartColorAlpha(t, to, d), TweenEndColorAlpha(t, to, d));
}
TweenPtr TweenStartWidth(engine::TrailRenderer& t, float to, float d) { return EdgeWidthTween(t, false, to, d); }
TweenPtr TweenEndWidth(engine::TrailRenderer& t, float to, float d) { return EdgeWidthTween(t, true, to, d); }
TweenPtr TweenWidth(engine::TrailRenderer& t, float to, float d) {
    return Pair(TweenStartWidth(t, to, d), TweenEndWidth(t, to, d));
}

// --- materials ---

namespace {
// A named colour: the main one, or one of the named ones.
Color& ColorNamed(engine::Material& m, const std::string& property) {
    // Returns a reference into the material, which lets the setters below change one component in
    // place.
    return property == kMainColorProperty ? m.color : m.colors[property];
}

// A texture's tiling as scale (x, y) and offset (z, w): the paint texture's own fields, or a named vector.
vec4 Tiling(engine::Material& m, const std::string& property) {
    if (property == kMainTextureProperty) return {m.textureScale, m.textureOffset};
    // A missing entry is added with scale 1 and offset 0, and an existing one is left alone. Plain
    // [] would add a value-initialised vector instead, and an offset tween would then write that
    // scale back.
    return m.vectors.try_emplace(property, vec4(1, 1, 0, 0)).first->second;
}
void SetTiling(engine::Material& m, const std::string& property, vec4 tiling) {
    if (property == kMainTextureProperty) {
        // Must split the vector the way Tiling joins it: x and y are the scale, z and w the
        // offset.
        m.textureScale = {tiling.x, tiling.y};
        m.textureOffset = {tiling.z, tiling.w};
    } else {
        m.vectors[property] = tiling;
    }
}
} // namespace

int PropertyToID(const std::string& property) {
    auto& ids = PropertyIds();
    // The new id is worked out before the insertion, so the first name gets 1, the second 2, and 0
    // isn't used. A known name keeps its entry: asking for a, b, a gives 1, 2, 1.
    const auto [it, added] = ids.try_emplace(property, static_cast<int>(ids.size()) + 1);
    return it->second;
}

TweenPtr TweenColor(const MaterialPtr& m, Color to, float d) { return TweenColor(m, to, kMainColorProperty, d); }
TweenPtr TweenColor(const MaterialPtr& m, Color to, const std::string& property, float d) {
    // The lambdas hold their own copy of the name, so the caller's string may go away. The colour
    // is looked up on each call, so no reference into the material outlasts a call.
    return MaterialTween<Color>(
        m, [property](engine::Material& x) { return ColorNamed(x, property); },
        [property](engine::Material& x, Color v) { ColorNamed(x, property) = v; }, to, d);
}
TweenPtr TweenColor(const MaterialPtr& m, Color to, int propertyID, float d) {
    // The id becomes a name here, once; from then on the tween works by name like the overload
    // above.
    return TweenColor(m, to, PropertyName(propertyID), d);
}
TweenPtr TweenColorNoAlpha(const MaterialPtr& m, Color to, float d) {
    return TweenColorNoAlpha(m, to, kMainColorProperty, d);
}
TweenPtr TweenColorNoAlpha(const MaterialPtr& m, Color to, const std::string& property, float d) {
    return MaterialTween<Color>(
        m, [property](engine::Material& x) { return ColorNamed(x, property); },
        [property](engine::Material& x, Color v) {
            // Uses a reference so that one lookup serves both for reading the old alpha and for
            // storing the result.
            Color& c = ColorNamed(x, property);
            c = C::ChangeAlpha(v, c.a);
        },
        to, d);
}
TweenPtr TweenColorNoAlpha(const MaterialPtr& m, Color to, int propertyID, float d) {
    return TweenColorNoAlpha(m, to, PropertyName(propertyID), d);
}
TweenPtr TweenColorAlpha(const MaterialPtr& m, float to, float d) {
    return TweenColorAlpha(m, to, kMainColorProperty, d);
}
TweenPtr TweenColorAlpha(const MaterialPtr& m, float to, const std::string& property, float d) {
    // Touches the alpha alone, so it can run beside TweenColorNoAlpha on the same property.
    return MaterialTween<float>(
        m, [property](engine::Material& x) { return ColorNamed(x, property).a; },
        [property](engine::Material& x, float v) { ColorNamed(x, property).a = v; }, to, d);
}
TweenPtr TweenColorAlpha(const MaterialPtr& m, float to, int propertyID, float d) {
    return TweenColorAlpha(m, to, PropertyName(propertyID), d);
}
TweenPtr TweenFloat(const MaterialPtr& m, float to, const std::string& property, float d) {
    return MaterialTween<float>(
        m, [property](engine::Material& x) { return x.floats[property]; },
        [property](engine::Material& x, float v) { x.floats[property] = v; }, to, d);
}
TweenPtr TweenFloat(const MaterialPtr& m, float to, int propertyID, float d) {
    return TweenFloat(m, to, PropertyName(propertyID), d);
}
TweenPtr TweenVector(const MaterialPtr& m, vec4 to, const std::string& property, float d) {
    return MaterialTween<vec4>(
        m, [property](engine::Material& x) { return x.vectors[property]; },
        [property](engine::Material& x, vec4 v) { x.vectors[property] = v; }, to, d);
}
TweenPtr TweenVector(const MaterialPtr& m, vec4 to, int propertyID, float d) {
    return TweenVector(m, to, PropertyName(propertyID), d);
}
TweenPtr TweenTextureOffset(const MaterialPtr& m, vec2 to, float d) {
    return TweenTextureOffset(m, to, kMainTextureProperty, d);
}
TweenPtr TweenTextureOffset(const MaterialPtr& m, vec2 to, const std::string& property, float d) {
    return MaterialTween<vec2>(
        m, [property](engine::Material& x) { return vec2(Tiling(x, property).z, Tiling(x, property).w); },
        [property](engine::Material& x, vec2 v) {
            // Takes the present scale along: with tiling (2, 2, 0, 0), an offset of (0.5, 0) is
            // stored as (2, 2, 0.5, 0). Because it is read at each write, a scale tween on the
            // same texture keeps its progress.
            const vec4 t = Tiling(x, property);
            SetTiling(x, property, {t.x, t.y, v});
        },
        to, d);
}
TweenPtr TweenTextureOffset(const MaterialPtr& m, vec2 to, int propertyID, float d) {
    return TweenTextureOffset(m, to, PropertyName(propertyID), d);
}
TweenPtr TweenTextureScale(const MaterialPtr& m, vec2 to, float d) {
    return TweenTextureScale(m, to, kMainTextureProperty, d);
}
TweenPtr TweenTextureScale(const MaterialPtr& m, vec2 to, const std::string& property, float d) {
    // vec2 of a vec4 keeps x and y, which is the scale half of the tiling.
    return MaterialTween<vec2>(
        m, [property](engine::Material& x) { return vec2(Tiling(x, property)); },
        [property](engine::Material& x, vec2 v) {
            // The mirror of the offset setter: z and w are carried over unchanged.
            const vec4 t = Tiling(x, property);
            SetTiling(x, property, {v, t.z, t.w});
        },
        to, d);
}
TweenPtr TweenTextureScale(const MaterialPtr& m, vec2 to, int propertyID, float d) {
    return TweenTextureScale(m, to, PropertyName(propertyID), d);
}

// --- sound and bodies ---

TweenPtr TweenVolume(engine::AudioSource& s, float to, float d) {
    return FieldTween(s, &engine::AudioSource::volume, to, d);
}
TweenPtr TweenPitch(engine::AudioSource& s, float to, float d) {
    return FieldTween(s, &engine::AudioSource::pitch, to, d);
}

TweenPtr TweenPosition(engine::Rigidbody& b, vec3 to, float d) {
    // Places the 3D body by setting its transform, whereas the 2D overload below goes through the
    // body's own MovePosition.
    return PropertyTween<vec3>(
        b, [](engine::Rigidbody& x) { return x.transform().Position(); },
        [](engine::Rigidbody& x, vec3 v) { x.transform().SetPosition(v); }, to, d);
}
TweenPtr TweenRotation(engine::Rigidbody& b, vec3 to, float d) {
    // The tween gets the Euler angles as an ordinary vec3, with nothing to tell it that 0 and 360
    // are the same direction.
    return PropertyTween<vec3>(
        b, [](engine::Rigidbody& x) { return x.transform().EulerAngles(); },
        [](engine::Rigidbody& x, vec3 v) { x.transform().SetRotation(engine::EulerToQuat(v)); }, to, d);
}
TweenPtr TweenRotation(engine::Rigidbody& b, vec2 to, float d) {
    // Tweens x and y alone and writes z as 0, so a body turned about z loses that turn at the
    // first write.
    return PropertyTween<vec2>(
        b, [](engine::Rigidbody& x) { return vec2(x.transform().EulerAngles()); },
        [](engine::Rigidbody& x, vec2 v) { x.transform().SetRotation(engine::EulerToQuat(vec3(v, 0))); }, to, d);
}
TweenPtr TweenPosition(engine::Rigidbody2D& b, vec2 to, float d) {
    return PropertyTween<vec2>(
        b, [](engine::Rigidbody2D& x) { return x.Position(); },
        [](engine::Rigidbody2D& x, vec2 v) { x.MovePosition(v); }, to, d);
}

} // namespace Tamsel
