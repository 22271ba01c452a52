#pragma once
/// What a mesh part is painted with. The toon look: the paint is shaded by a two-tone ramp towards the shade
/// colour, lit at grazing angles by a rim, and drawn with an ink outline. Blended materials (face pictures,
/// decals) draw after solids, without depth write and without outline. A material loads from YAML by path
/// ("materials/x.yaml": color, texture, blend, doubleSided, skin, outline).
#include "engine/core/math.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;
template <class T> class Type;

struct Material {
    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    /// Laid over the paint in the same texture coordinates by its alpha (soot, mud), scaled by the float
    /// "_ScaleFadePlus" when set: 0 is exactly clean. It repeats outside 0-1, as a pattern does. The float
    /// "_GreenScaleIntensity" (0-1) turns the overlay swamp green.
    std::shared_ptr<Texture> overlay;
    bool blend = false;
    bool doubleSided = false;
    /// Skin and blended layers use the warmer shade of the look.
    bool skin = false;
    bool outline = true;
    /// Where the paint is sampled: its texture coordinates times textureScale, plus textureOffset.
    vec2 textureScale{1}, textureOffset{0};
    /// Named values for game code (burn and mud overlays read them).
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, vec4> vectors;

    static void Describe(engine::Type<Material>& type);
};

} // namespace engine
